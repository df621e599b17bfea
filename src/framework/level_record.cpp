// The save record: 26 keys that every level has, and then its own.

#include "framework/level.h"

#include <nlohmann/json.hpp>

namespace pellivant {
namespace {

/// Leaves room for the score to go on growing.
constexpr int highestScore = 1'000'000'000;

} // namespace

Json Level::record() const {
    // Only lastFrame, timeCnt, score, ans and array carry anything. The others belong to the format and never change.
    const Json none;
    const Json list = Json::array();
    Json values{{"lastFrame", record_.lastFrame},
                {"timeCnt", timeCnt},
                {"gameStatus", gameStatus},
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
                {"score", score},
                {"anothermov", none},
                {"ans", hand.ans},
                {"pFrame", none},
                {"gesec", 0},
                {"puzzlearry", list},
                {"arr", list},
                {"sub", 0},
                {"mm", 0},
                {"array", inventory.array},
                {"TopCount", 0}};
    record_.writeTo(values);
    return values;
}

Json Level::workingFields() const {
    return {{"coomonboo", hand.coomonboo()},
            {"abcdefgh", hand.abcdefgh},
            {"DragClip", panel.DragClip()},
            {"total", style.total},
            {"valx", static_cast<int>(hand.pressedAt.x)},
            {"valy", static_cast<int>(hand.pressedAt.y)}};
}

void Level::saveFun() {
    if (!once || gameStatus)
        return;
    // A piece on the pointer is not in its count, but it is still the player's.
    const Item* dragged = hand.draggedPiece();
    if (dragged)
        dragged->count->add(1);
    so.assign(record());
    if (dragged)
        dragged->count->add(-1);
    so.flush();
}

void Level::loadFun() {
    once = false;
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
