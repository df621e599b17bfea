#pragma once

#include "platform/assets.h"
#include "platform/device.h"
#include "platform/stage.h"

#include <memory>

namespace pellivant {

/// The real machine: a window, a speaker and the system around them. Throws if there is no display.
class Desktop : public Device {
public:
    explicit Desktop(const Assets& assets);
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    ~Desktop() override;

    Sound& sound();
    /// Shows the stage until the window is closed, a signal asks for the end or `exit` is called, and sends
    /// `deactivated` before it returns.
    void run(Stage& stage);

    std::string architecture() const override;
    std::vector<NetworkInterface> networkInterfaces() const override;
    void keepAwake() override;
    void openLink(const std::string& address, Action failed) override;
    void exit() override;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace pellivant
