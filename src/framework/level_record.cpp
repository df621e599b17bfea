// The save record: 26 keys that every level has, and then its own.

#include "framework/level.h"

#include <nlohmann/json.hpp>

namespace pellivant {
namespace {

/// Leaves room for the score to go on growing.
constexpr int highestScore = 1'000'000'000;

/// Where the values stand in a snapshot of the record: the clock's first, then the rest of the framework's, then the
/// level's own keys and last the held items.
enum SnapshotPlace : std::size_t { timeCntAt, scoreAt, lastFrameAt, gameStatusAt, ansAt, levelKeysAt };
/// The clock's own ticks do not call for a write: they go with the next one.
constexpr std::size_t clockValues = lastFrameAt;

/// A piece on the pointer is not in its count, but it is still the player's.
template <class Work>
void countingPieceInHand(const Hand& hand, const Work& work) {
    const Item* dragged = hand.draggedPiece();
    if (dragged)
        dragged->count->add(1);
    work();
    if (dragged)
        dragged->count->add(-1);
}

Json recordOf(const Record::Layout& layout, const std::vector<int>& snapshot) {
    // Only lastFrame, timeCnt, score, ans and array carry anything. The others belong to the format and never change.
    const Json none;
    const Json list = Json::array();
    const auto levelKeys = snapshot.begin() + levelKeysAt;
    const auto held = levelKeys + static_cast<std::ptrdiff_t>(layout.size());
    Json values{{"lastFrame", snapshot[lastFrameAt]},
                {"timeCnt", snapshot[timeCntAt]},
                {"gameStatus", snapshot[gameStatusAt] != 0},
                {"bgSndObj", none},
                {"gid", none},
                {"cleartimer", none},
                {"backArray", list},
                {"sizingMc", none},
                {"dummymovieclip", none},
                {"min", none},
                {"sec", none},
                {"ksk", 0},
                {"objectTaken", 0},
                {"timerunss", 0},
                {"subSoundObj", none},
                {"score", snapshot[scoreAt]},
                {"anothermov", none},
                {"ans", snapshot[ansAt]},
                {"pFrame", none},
                {"gesec", 0},
                {"puzzlearry", list},
                {"arr", list},
                {"sub", 0},
                {"mm", 0},
                {"array", std::vector<int>(held, snapshot.end())},
                {"TopCount", 0}};
    Record::writeTo(values, layout, levelKeys);
    return values;
}

} // namespace

void Level::snapshot(std::vector<int>& values) const {
    values.clear();
    values.insert(values.end(), {timeCnt, score, record_.lastFrame, gameStatus ? 1 : 0, hand.ans});
    record_.snapshot(values);
    values.insert(values.end(), inventory.array.begin(), inventory.array.end());
}

Json Level::record() const {
    std::vector<int> values;
    snapshot(values);
    return recordOf(layout_, values);
}

Json Level::workingFields() const {
    return {{"coomonboo", hand.coomonboo()},
            {"abcdefgh", hand.abcdefgh},
            {"DragClip", panel.DragClip()},
            {"total", style.total},
            {"valx", static_cast<int>(hand.pressedAt.x)},
            {"valy", static_cast<int>(hand.pressedAt.y)}};
}

// At the moments when the player may be leaving, the clock counts as a change too, and whatever is still on its way
// to the disk is waited for.
void Level::saveFun() {
    if (handOver(true))
        inventory.refreshLooks(); // in case this write took a change from under the next frame's
    platform_.stores.finishWriting();
}

bool Level::handOver(bool withClock) {
    if (!once || gameStatus)
        return false;
    countingPieceInHand(hand, [this] { snapshot(current_); });
    const std::size_t from = withClock ? 0 : clockValues;
    if (written_.size() >= clockValues &&
        std::equal(current_.begin() + from, current_.end(), written_.begin() + from, written_.end()))
        return false;
    std::swap(current_, written_);
    so.assign(recordOf(layout_, written_));
    so.flushSoon();
    return true;
}

void Level::loadFun() {
    once = false;
    written_.clear();   // what is believed of it may differ from what the file says
    gameStatus = false; // a finished game is never saved, whatever the store may say
    timeCnt = believedNumber(so.get("timeCnt"), 1, fullCountdown, fullCountdown);
    score = believedNumber(so.get("score"), 0, highestScore, 0);
    hand.ans = believedNumber(so.get("ans"), 0, style.total, 0);
    record_.readFrom(so);
    inventory.load(so.get("array"));
    const int frame = believedNumber(so.get("lastFrame"), 1, clip_.length(), 0);
    record_.lastFrame = rooms.canResumeOn(frame) ? frame : clip_.numberOf(levelFrame::firstRoom);
}

void Level::GoFun() {
    clip_.show(record_.lastFrame);
}

} // namespace pellivant
