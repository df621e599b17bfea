#pragma once

#include "shell/links.h"
#include "shell/notice.h"
#include "shell/pauses.h"
#include "shell/video_ads.h"

namespace pellivant {

/// Offers the level's walkthrough: after a video the first time in a visit, if one is ready, and otherwise at once.
class HintDialog {
public:
    HintDialog(ShellState& shell, Pauses& pauses, VideoAds& video, Links& links, Notice& notice)
        : shell_(shell), pauses_(pauses), video_(video), links_(links), notice_(notice) {}

    void setUp();
    /// Opens it.
    void walk_fun();
    /// Closes it and forgets that the video has been watched.
    void endVisit();

private:
    Clip& dialog() const { return shell_.clip()["watch_vid"]; }
    void videocall_Fun();
    void videoNo_Fun();
    void playVideo();
    void onVideoClosed();
    void close();
    void openWalkthrough();
    void onWalkthroughFailed();

    ShellState& shell_;
    Pauses& pauses_;
    VideoAds& video_;
    Links& links_;
    Notice& notice_;
    /// The walkthrough has been asked for, and the hint holds play until the player comes back from it.
    bool awaitingReturn_ = false;
};

} // namespace pellivant
