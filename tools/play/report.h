#pragma once
// The answers to `state` and `targets`, each as one line of JSON.

#include "play/handset.h"

#include <string>

namespace pellivant::inline scripting {

std::string reportState(const Handset& handset);
std::string reportTargets(const Handset& handset);

} // namespace pellivant::inline scripting
