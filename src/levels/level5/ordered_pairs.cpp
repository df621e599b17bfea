#include "level5/ordered_pairs.h"

#include "framework/item.h"
#include "framework/lock.h"

#include <utility>

namespace pellivant::level5 {
namespace {

constexpr int faceDown = 1;
constexpr int faceUp = 2;
constexpr Milliseconds turnsBackAfter = 200;

class CardTable {
public:
    CardTable(Prop& prop, OrderedPairs rules)
        : clip_(prop.clip), rules_(std::move(rules)), lock_(prop, {.gate = rules_.gate, .solved = rules_.solved}) {
        lock_.whenWaiting([this] { fun1(); });
    }

private:
    Clip& card(int number) const { return clip_[numbered("m", number)]; }
    bool isDue(int number) const { return (number - 1) / 2 == count; }

    /// Arms the cards.
    void fun1() {
        for (int n = 1; n <= 2 * rules_.pairs; ++n)
            lock_.control(card(n)).arm(Event::click, [this, n] { fun2(n); });
    }

    /// A tap on a card.
    void fun2(int number) {
        if (clip2 != 0 || number == clip1)
            return;
        card(number).show(faceUp);
        if (clip1 == 0) {
            clip1 = number;
            return;
        }
        clip2 = number;
        if (isDue(clip1) && isDue(clip2) && lock_.gateHolds())
            accept();
        else
            clip_.after(turnsBackAfter, [this] { turnBack(); });
    }

    void accept() {
        ++count;
        card(clip1).disarm();
        card(clip2).disarm();
        checkFun();
    }

    void turnBack() {
        card(clip1).show(faceDown);
        card(clip2).show(faceDown);
        checkFun();
    }

    /// Lets go of the pending pair, and opens after the last.
    void checkFun() {
        clip1 = clip2 = 0;
        if (count == rules_.pairs)
            lock_.giveWay();
    }

    Clip& clip_;
    OrderedPairs rules_;
    Lock lock_;
    int clip1 = 0; ///< the first card of the pending pair, if any
    int clip2 = 0; ///< and the second
    int count = 0; ///< the pairs found
};

} // namespace

void OrderedPairs::operator()(Prop& prop) const {
    prop.clip.attach<CardTable>(prop, *this);
}

} // namespace pellivant::level5
