#pragma once

#include "play/handset.h"
#include "play/words.h"

#include <functional>
#include <string>

namespace pellivant::inline scripting {

struct Verdict {
    bool holds;
    std::string found; ///< how things stand, for the message if it is not what was wanted
};

/// Only looks: it changes nothing.
using Condition = std::function<Verdict(const Handset&)>;

/// Takes all the words.
Condition parseCondition(Words& words);

} // namespace pellivant::inline scripting
