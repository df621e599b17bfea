#pragma once

#include "shell/shell_state.h"

namespace pellivant {

/// A few words to the player about the machine, at the top of the screen. It takes no taps and goes by itself.
class Notice {
public:
    explicit Notice(ShellState& shell) : shell_(shell) {}

    void setUp();
    /// In place of any that is showing.
    void tell(const std::string& heading, const std::string& what, const std::string& why);

private:
    Clip& plate() const { return shell_.clip()["notice"]; }

    ShellState& shell_;
    TimerId hiding_ = 0;
};

} // namespace pellivant
