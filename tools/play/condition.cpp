/*
 * Turns the words of a condition into a function that judges a handset. `parseCondition` picks a
 * builder by name; the builder takes its words at once, so a malformed condition is refused before
 * anything is tested. What it returns holds copies of those words and can be called again and
 * again, as a wait does between frames. `ofLevel` and `ofClip` guard the tests that need a running
 * level or a clip on the stage. The outcome travels in a `Verdict` with a phrase on how things
 * stand, which becomes the message when the condition fails.
 */
#include "play/condition.h"

#include "play/reach.h"

#include <nlohmann/json.hpp>

#include <map>

namespace pellivant::inline scripting {
namespace {

using LevelTest = Condition;
using ClipTest = std::function<Verdict(const Clip&)>;

// The test runs only while there is a level. Without one the verdict is false, which a leading
// `not` turns into true.
Condition ofLevel(LevelTest test) {
    return [test = std::move(test)](const Handset& handset) {
        return handset.level() ? test(handset) : Verdict{false, "no level is running"};
    };
}

Condition ofClip(const Target& target, ClipTest test) {
    if (target.point())
        throw Refusal("this condition needs a name, not a point");
    // The clip is looked up again at each call, so a wait can begin before the clip exists and no
    // pointer is kept between frames.
    return [target, test = std::move(test)](const Handset& handset) {
        const Clip* clip = target.best(handset.stage());
        return clip ? test(*clip) : Verdict{false, "there is no '" + target.text() + "'"};
    };
}

std::string describe(const std::vector<int>& items) {
    return "the items are " + Json(items).dump();
}

Condition label(Words& words) {
    return ofLevel([wanted = words.take("the label")](const Handset& handset) {
        return Verdict{handset.label() == wanted, "the label is " + handset.label()};
    });
}

Condition value(Words& words) {
    const std::string name = words.take("the name of a value");
    const std::string word = words.take("the value");
    const auto number = parseNumber(word);
    if (!number && word != "true" && word != "false")
        throw Refusal("'" + word + "' is not true, false or a number");
    // JSON numbers compare by value, so 3 matches a field whether it is stored as an integer or as
    // a float, but `true` does not match 1.
    return ofLevel([name, wanted = number ? Json(*number) : Json(word == "true")](const Handset& handset) {
        const Json values = handset.values();
        if (!values.contains(name)) // or `not value` would hold for every misspelling
            throw Refusal("the level has no value '" + name + "'");
        return Verdict{values[name] == wanted, name + " is " + values[name].dump()};
    });
}

// The order counts: `items 5 3` holds only if 5 comes before 3 in the inventory. With no ids it
// wants an empty inventory, which is also what the handset reports when no level runs.
Condition items(Words& words) {
    std::vector<int> wanted;
    while (!words.empty())
        wanted.push_back(words.takeCount("an item id"));
    return [wanted](const Handset& handset) {
        const std::vector<int> held = handset.items();
        return Verdict{held == wanted, describe(held)};
    };
}

Condition holds(Words& words) {
    return [id = words.takeCount("an item id")](const Handset& handset) {
        const std::vector<int> held = handset.items();
        return Verdict{std::ranges::count(held, id) > 0, describe(held)};
    };
}

// Takes a frame, a range or a label. `5` gives first = last = 5, and `3-7` accepts 3 to 7 with
// both ends. `7-3` is refused. Once the part before the dash reads as a number, the word is no
// longer tried as a label.
Condition frame(Words& words) {
    const Target target(words.take("the target"));
    const std::string wanted = words.take("the frame");
    const auto dash = wanted.find('-');
    const auto first = parseInteger(wanted.substr(0, dash));
    const auto last = dash == std::string::npos ? first : parseInteger(wanted.substr(dash + 1));
    if (first && (!last || *last < *first))
        throw Refusal("'" + wanted + "' is not a range of frames");
    return ofClip(target, [=](const Clip& clip) {
        // A missing label is a false verdict and not a refusal, so a wait goes on.
        if (!first && !clip.hasLabel(wanted))
            return Verdict{false, "'" + clip.path() + "' has no label '" + wanted + "'"};
        return Verdict{first ? clip.frame() >= *first && clip.frame() <= *last : clip.shows(wanted),
                       "'" + clip.path() + "' shows frame " + std::to_string(clip.frame())};
    });
}

Condition text(Words& words) {
    const Target target(words.take("the target"));
    return ofClip(target, [wanted = words.takeRest()](const Clip& clip) {
        if (!clip.isTextField())
            return Verdict{false, "'" + clip.path() + "' is not a text field"};
        // The field's text goes through `Words` just as the script's line did, so both sides are
        // split and joined alike.
        const std::string shown = Words(clip.text()).takeRest();
        return Verdict{shown == wanted, "the text is \"" + shown + "\""};
    });
}

// A clip that is missing fails this just as a hidden one does, so `not shown` holds for both.
Condition shown(Words& words) {
    return ofClip(Target(words.take("the target")), [](const Clip& clip) {
        return Verdict{clip.shown(), "'" + clip.path() + (clip.shown() ? "' is shown" : "' is hidden")};
    });
}

// Does not go through `ofClip`, because a point is a valid target here.
Condition armed(Words& words) {
    return [target = Target(words.take("the target"))](const Handset& handset) {
        if (isArmed(handset, target))
            return Verdict{true, "'" + target.text() + "' is armed"};
        const Clip* clip = target.best(handset.stage());
        if (target.point() || (clip && !clip->hasPointerHandler()))
            return Verdict{false, "'" + target.text() + "' has no pointer handler"};
        return Verdict{false, whyOutOfReach(handset, target)};
    };
}

} // namespace

Condition parseCondition(Words& words) {
    static const std::map<std::string, Condition (*)(Words&)> kinds{
        {"label", label}, {"value", value}, {"items", items}, {"holds", holds},
        {"frame", frame}, {"text", text},   {"shown", shown}, {"armed", armed}};
    bool negated = false;
    std::string name;
    // Each `not` flips the sense, so `not not shown x` means `shown x`.
    while ((name = words.take("the condition")) == "not")
        negated = !negated;
    const auto kind = kinds.find(name);
    if (kind == kinds.end())
        throw Refusal("there is no condition '" + name + "'");
    const Condition condition = kind->second(words);
    words.expectEnd();
    return [condition, negated](const Handset& handset) {
        Verdict verdict = condition(handset);
        // Flips the outcome if negated. The phrase stays, since it tells the state and not the
        // success: `not shown x` fails with "is shown".
        verdict.holds = verdict.holds != negated;
        return verdict;
    };
}

} // namespace pellivant::inline scripting
