#pragma once
// What the game needs of the machine, apart from a screen and a pointer.

#include "platform/scheduler.h"

#include <string>
#include <vector>

namespace pellivant {

class Sound {
public:
    virtual ~Sound() = default;

    /// Once, over whatever is playing.
    virtual void play(const std::string& name) = 0;
    /// From its start and without end, in place of any loop that is playing.
    virtual void loop(const std::string& name) = 0;
    virtual void stopAll() = 0;
};

/// An event that has listeners for the rest of the run.
class Signal {
public:
    void listen(Action listener) { listeners_.push_back(std::move(listener)); }
    void send() const {
        for (const Action& listener : listeners_)
            listener();
    }

private:
    std::vector<Action> listeners_;
};

struct NetworkInterface {
    std::string name;
    bool active = false;

    friend bool operator==(const NetworkInterface&, const NetworkInterface&) = default;
};

/// The application's life, the network and the way out to other programs.
class Device {
public:
    virtual ~Device() = default;

    Signal launched; ///< once, when the game has been set up
    Signal activated;
    Signal deactivated;
    Signal keyDown;
    Signal networkChanged;

    virtual std::string architecture() const = 0;
    virtual std::vector<NetworkInterface> networkInterfaces() const = 0;
    virtual void keepAwake() = 0;
    /// Opens the address in a new window. If that cannot be done, `failed` runs, at once or later, between the stage's
    /// events as every handler does.
    virtual void openLink(const std::string& address, Action failed) = 0;
    virtual void exit() = 0;
};

} // namespace pellivant
