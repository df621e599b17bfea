#pragma once
// A machine that exists only in memory and remembers what it was asked, for the tools and tests.

#include "platform/device.h"

namespace pellivant {

class HeadlessSound : public Sound {
public:
    std::vector<std::string> played;
    std::string looping; ///< empty while silent
    int loopsStarted = 0;

    void play(const std::string& name) override { played.push_back(name); }
    void loop(const std::string& name) override {
        looping = name;
        ++loopsStarted;
    }
    void stopAll() override { looping.clear(); }
};

class HeadlessDevice : public Device {
public:
    std::string processor = "ARM";
    std::vector<NetworkInterface> interfaces{{"wifi", true}};
    std::vector<std::string> openedLinks;
    bool linksFail = false; ///< at once, as on a machine with nothing to show them
    Action failLastLink;    ///< for a failure that comes later
    bool keptAwake = false;
    bool exited = false;

    std::string architecture() const override { return processor; }
    std::vector<NetworkInterface> networkInterfaces() const override { return interfaces; }
    void keepAwake() override { keptAwake = true; }
    void openLink(const std::string& address, Action failed) override {
        openedLinks.push_back(address);
        failLastLink = failed ? std::move(failed) : [] {};
        if (linksFail)
            failLastLink();
    }
    void exit() override { exited = true; }

    void setOnline(bool online) {
        interfaces = {{"wifi", online}};
        networkChanged.send();
    }
};

} // namespace pellivant
