#pragma once

#include "play/condition.h"
#include "play/handset.h"
#include "play/target.h"

namespace pellivant::inline scripting {

/// Gestures and patience. Whatever cannot be done throws `Refusal`.
class Finger {
public:
    explicit Finger(Handset& handset) : handset_(handset) {}

    void press(const Target& target);
    void tap(const Target& target);
    void drag(const Target& from, const Target& to);
    /// The drag, up to the moment before its release.
    void carry(const Target& from, const Target& to);
    /// Lets frames pass until the condition holds, for a minute at most.
    void waitUntil(const Condition& condition);
    /// Waits until input is on and all that will end by itself has ended.
    void settle();

private:
    void scrollTo(const Target& target);

    Handset& handset_;
};

} // namespace pellivant::inline scripting
