/*
 * Plays the walkthrough once, keeps the record after each line, and works out from that list when
 * items entered and left the strip and which keys changed for good at those moments. The
 * constructor goes from records to lasting changes to stays, and the two ledger checks read only
 * the stays, so they can judge a record from any other game of the level. `checkCounts` needs no
 * stays: it tests the counted items, which the ledger leaves out, from the facts alone.
 */
#include "support/item_ledger.h"

#include "support/framework_keys.h"

#include <algorithm>
#include <map>

namespace pellivant::inline scripting {
namespace {

bool holds(const Json& record, int id) {
    return std::ranges::count(record.at("array"), Json(id)) > 0;
}

/// The record after each line of the walkthrough, until the level ends and resets it.
std::vector<Json> recordsOf(const Walkthrough& walkthrough) {
    Playthrough game;
    // Step 0 means that only the opening is played, so record 0 is the state before the first
    // step.
    game.playUntil(walkthrough, 0);
    std::vector<Json> records{game.handset().level()->record()};
    for (const Walkthrough::Step& step : walkthrough.steps) {
        for (const Walkthrough::Line& line : step.lines) {
            game.play(walkthrough, {line});
            // Returning before the push keeps the final record the last one from before the end,
            // which `flagsNeverSet` relies on.
            if (game.handset().level()->gameStatus || !game.handset().level()->once)
                return records;
            records.push_back(game.handset().level()->record());
        }
    }
    return records;
}

/// For each record, the level's own keys that have just changed. Keys that change more than once, such as counters,
/// prove nothing and are left out.
std::vector<Json> lastingChanges(const std::vector<Json>& records) {
    // Shares its indexes with `records`. Entry 0 stays empty, since nothing comes before it to
    // compare with.
    std::vector<Json> changes(records.size(), Json::object());
    for (const auto& [key, initial] : records.front().items()) {
        std::vector<std::size_t> moments;
        for (std::size_t i = 1; i < records.size(); ++i)
            if (records[i].at(key) != records[i - 1].at(key))
                moments.push_back(i);
        // A flag that reads false, false, true, true has the single moment 2, so entry 2 gets it
        // as true. A counter that reads 0, 1, 2 has two moments and is dropped. With just one
        // change, the value in the last record is the one taken at that moment.
        if (moments.size() == 1 && std::ranges::count(frameworkKeys, key) == 0)
            changes[moments.front()][key] = records.back().at(key);
    }
    return changes;
}

/// An item can come or go with no flag of its own, as when closing the panel joins two. The latest flags stand for it.
Json evidenceAt(const std::vector<Json>& changes, std::size_t moment) {
    // If entries 2 and 3 are empty, moment 3 yields the flags of entry 1. Reaching entry 0 yields
    // an empty object, which `showsAll` never accepts as proof.
    while (moment > 0 && changes[moment].empty())
        --moment;
    return changes[moment];
}

/// What is held to the end goes by the level's last flags, which the end resets before any record shows them.
Json flagsNeverSet(const Json& lastRecord) {
    Json flags = Json::object();
    for (const auto& [key, value] : lastRecord.items())
        if (value == false)
            flags[key] = true;
    return flags;
}

std::size_t countShown(const Json& evidence, const Json& record) {
    std::size_t shown = 0;
    for (const auto& [key, value] : evidence.items())
        shown += record.at(key) == value ? 1 : 0;
    return shown;
}

bool showsAll(const Json& evidence, const Json& record) {
    // Without the test for empty, 0 == 0 would count as proof, and an item with no evidence would
    // be demanded in every record.
    return !evidence.empty() && countShown(evidence, record) == evidence.size();
}

int countSet(const std::vector<std::string>& keys, const Json& record) {
    return static_cast<int>(std::ranges::count_if(
        keys, [&](const std::string& key) { return record.at(key) == true || record[key] == 1; }));
}

} // namespace

ItemLedger::ItemLedger(const LevelFacts& facts, const Walkthrough& walkthrough) {
    const std::vector<Json> records = recordsOf(walkthrough);
    const std::vector<Json> changes = lastingChanges(records);
    for (std::size_t came = 1; came < records.size(); ++came) {
        for (const int id : records[came].at("array")) {
            // An id that the previous record also holds belongs to a stay already noted. Items
            // held in record 0 get no stay.
            if (holds(records[came - 1], id) || std::ranges::count(facts.counted, id, &CountedFacts::id) > 0 ||
                std::ranges::count(facts.untrackedItems, id) > 0)
                continue;
            // Ends at the first record without the item: held in records 3 to 5, it has `came` 3
            // and `went` 6. If it returns later, that is another stay.
            std::size_t went = came;
            while (went < records.size() && holds(records[went], id))
                ++went;
            stays_.push_back({id, evidenceAt(changes, came),
                              went < records.size() ? evidenceAt(changes, went) : flagsNeverSet(records.back())});
        }
    }
}

void ItemLedger::checkNoneLost(const Json& record) const {
    for (const auto& [id, came, went] : stays_)
        if (showsAll(came, record) && countShown(went, record) == 0 && !holds(record, id))
            throw PlayFailure("item " + std::to_string(id) + " is lost: the record has " + came.dump() +
                              " and nothing of " + went.dump());
}

void ItemLedger::checkNoneCameBack(const Json& earlier, const Json& record) const {
    for (const int id : record.at("array")) {
        // Stays are in order of coming, so the search from the back finds the latest one. After an
        // earlier stay the item may rightly return.
        const auto last = std::find_if(stays_.rbegin(), stays_.rend(), [&](const Stay& stay) { return stay.id == id; });
        if (last != stays_.rend() && !holds(earlier, id) && showsAll(last->came, earlier) &&
            showsAll(last->went, earlier))
            throw PlayFailure("item " + std::to_string(id) + " came back after " + last->went.dump());
    }
}

void checkCounts(const LevelFacts& facts, const Json& record) {
    const Json& held = record.at("array");
    for (const Json& id : held)
        if (std::ranges::count(held, id) > 1)
            throw PlayFailure("item " + id.dump() + " is held twice");
    for (const CountedFacts& item : facts.counted) {
        const int carried = record.at(item.counter);
        const int taken = countSet(item.taken, record);
        const int placed = countSet(item.placed, record);
        const bool spent = !item.spent.empty() && record.at(item.spent) == true;
        // With 3 taken and 1 placed, the counter must be 2 and the item must be held. At 0
        // carried, or once the spent flag is set, it must not be held.
        if (taken != carried + placed || holds(record, item.id) != (carried > 0 && !spent))
            throw PlayFailure(item.counter + " is " + std::to_string(carried) + " with " + std::to_string(taken) +
                              " taken, " + std::to_string(placed) + " placed and the items " + held.dump());
    }
}

} // namespace pellivant::inline scripting
