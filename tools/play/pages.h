#pragma once
// The way through the pages that come before play.

#include "play/handset.h"

namespace pellivant::inline scripting {

void goToMenu(Handset& handset);
/// Ends on the title page of the slot's level, also if that is loading or showing already.
void openSlot(Handset& handset, int slot);
void startNewGame(Handset& handset);
void continueGame(Handset& handset);

} // namespace pellivant::inline scripting
