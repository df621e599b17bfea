#include "shell/hint_dialog.h"

#include <utility>

namespace pellivant {

void HintDialog::setUp() {
    dialog().setVisible(false);
    dialog()["vid_Btn"].arm(Event::click, [this] { videocall_Fun(); });
    dialog()["vidNo_Btn"].arm(Event::click, [this] { videoNo_Fun(); });
    video_.closed.listen([this] { onVideoClosed(); });
    shell_.platform.device.activated.listen([this] {
        if (std::exchange(awaitingReturn_, false))
            pauses_.release(Pause::hint);
    });
}

void HintDialog::walk_fun() {
    awaitingReturn_ = false;
    dialog().setVisible(true);
    shell_.myVar.Hint_clicked = true;
    pauses_.hold(Pause::hint);
}

void HintDialog::endVisit() {
    awaitingReturn_ = false;
    close();
    shell_.myVar.screenDismiss = false;
}

void HintDialog::videocall_Fun() {
    if (!std::exchange(shell_.myVar.yes_Clicked, true))
        playVideo();
}

void HintDialog::videoNo_Fun() {
    if (!std::exchange(shell_.myVar.no_Clicked, true))
        playVideo();
}

// The walkthrough keeps clock and music held: the player is in another window, and coming back releases them.
void HintDialog::playVideo() {
    if (std::exchange(shell_.myVar.yes_Clicked, false)) {
        if (shell_.myVar.screenDismiss || !video_.ready()) {
            close();
            openWalkthrough();
        } else if (!shell_.gameInterPause) {
            video_.show();
        }
    }
    if (shell_.myVar.no_Clicked) {
        close();
        pauses_.release(Pause::hint);
    }
}

void HintDialog::onVideoClosed() {
    if (!shell_.myVar.Hint_clicked || shell_.myVar.screenDismiss)
        return;
    shell_.myVar.screenDismiss = true;
    close();
    openWalkthrough();
}

void HintDialog::openWalkthrough() {
    awaitingReturn_ = true;
    links_.openWalkthrough([this] { onWalkthroughFailed(); });
}

// With nothing to show the page the player would never leave, and play would wait for them in vain.
void HintDialog::onWalkthroughFailed() {
    if (!std::exchange(awaitingReturn_, false) || !shell_.currentSWF)
        return; // they have been to it and come back, or left the level
    notice_.tell("The walkthrough did not open", "Nothing on this computer would show the page.", "The game goes on.");
    pauses_.release(Pause::hint);
}

void HintDialog::close() {
    shell_.myVar.Hint_clicked = shell_.myVar.yes_Clicked = shell_.myVar.no_Clicked = false;
    dialog().setVisible(false);
}

} // namespace pellivant
