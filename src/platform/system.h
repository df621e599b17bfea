#pragma once
// What the desktop needs of the operating system and SDL does not offer.

#include "platform/descriptor.h"
#include "platform/device.h"

#include <thread>

namespace pellivant {

/// All but loopback, by name. One is active if it is up and has a link.
std::vector<NetworkInterface> listNetworkInterfaces();

/// Hands the address to the desktop's opener as a single argument, and does not wait for it. If the opener cannot be
/// started, or ends with a failure, `failed` runs: on this thread or on another, at once or later.
void openWithDesktop(const std::string& address, Action failed);

/// Listens for as long as it lives, on a thread of its own, from which it calls the actions. There can be only one.
class SystemWatch {
public:
    /// `askedToEnd` is for SIGINT, SIGTERM and SIGHUP; `linksTouched` for any news of a network interface.
    SystemWatch(Action askedToEnd, Action linksTouched);
    SystemWatch(const SystemWatch&) = delete;
    SystemWatch& operator=(const SystemWatch&) = delete;
    ~SystemWatch();

private:
    void watch(const Action& askedToEnd, const Action& linksTouched) const;

    Descriptor signalled_;
    Descriptor closing_;
    Descriptor links_;
    std::thread thread_;
};

} // namespace pellivant
