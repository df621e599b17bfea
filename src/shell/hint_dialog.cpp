#include "shell/hint_dialog.h"

#include <utility>

namespace pellivant {

void HintDialog::setUp() {
    dialog().setVisible(false);
    dialog()["vid_Btn"].arm(Event::click, [this] { videocall_Fun(); });
    dialog()["vidNo_Btn"].arm(Event::click, [this] { videoNo_Fun(); });
    video_.closed.listen([this] { onVideoClosed(); });
}

void HintDialog::walk_fun() {
    dialog().setVisible(true);
    shell_.myVar.Hint_clicked = true;
    clock_.stop();
    shell_.platform.sound.stopAll();
}

void HintDialog::endVisit() {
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

// The walkthrough leaves clock and music off: the player is in another window, and coming back restarts them.
void HintDialog::playVideo() {
    if (std::exchange(shell_.myVar.yes_Clicked, false)) {
        if (shell_.myVar.screenDismiss || !video_.ready()) {
            close();
            links_.openWalkthrough();
        } else if (!shell_.gameInterPause) {
            video_.show();
        }
    }
    if (shell_.myVar.no_Clicked) {
        close();
        if (shell_.online())
            clock_.start();
        if (!shell_.currentSWF->bg_mut)
            shell_.currentSWF->BgonFun();
    }
}

void HintDialog::onVideoClosed() {
    if (!shell_.myVar.Hint_clicked || shell_.myVar.screenDismiss)
        return;
    shell_.myVar.screenDismiss = true;
    close();
    links_.openWalkthrough();
}

void HintDialog::close() {
    shell_.myVar.Hint_clicked = shell_.myVar.yes_Clicked = shell_.myVar.no_Clicked = false;
    dialog().setVisible(false);
}

} // namespace pellivant
