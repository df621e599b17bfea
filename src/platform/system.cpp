/*
 * Lists network interfaces, starts the desktop's opener for an address, and turns signals and
 * interface news into calls of two actions. The signal handler only adds to an eventfd. The thread
 * in SystemWatch::watch sleeps in poll on that descriptor, a netlink socket and a closing eventfd,
 * and runs the actions as ordinary code outside the handler. The handler finds its descriptor
 * through one file-wide atomic, so a second SystemWatch would take the signals from the first.
 */
#include "platform/system.h"

#include "platform/log.h"

#include <ifaddrs.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <poll.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <map>

namespace pellivant {
namespace {

constexpr std::array endingSignals{SIGINT, SIGTERM, SIGHUP};

/// A signal handler can safely do little more than write to a descriptor.
std::atomic<int> signalDescriptor = -1;

void noteSignal(int /*number*/) {
    eventfd_write(signalDescriptor, 1);
}

} // namespace

std::vector<NetworkInterface> listNetworkInterfaces() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return {};
    // The map also sorts by name, so the order of the result does not depend on the order in which
    // the system lists its entries.
    std::map<std::string, bool> active; // an interface is listed once for each of its addresses
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next)
        if ((entry->ifa_flags & IFF_LOOPBACK) == 0)
            active[entry->ifa_name] = (entry->ifa_flags & IFF_UP) != 0 && (entry->ifa_flags & IFF_RUNNING) != 0;
    freeifaddrs(first);
    std::vector<NetworkInterface> interfaces;
    interfaces.reserve(active.size());
    for (const auto& [name, isActive] : active)
        interfaces.push_back({name, isActive});
    return interfaces;
}

void openWithDesktop(const std::string& address, Action failed) {
    // Both strings are copied because the argument array takes writable pointers. No shell is
    // involved, so characters such as & in the address reach the opener unchanged.
    std::string opener = "xdg-open";
    std::string argument = address;
    const std::array<char*, 3> arguments{opener.data(), argument.data(), nullptr};
    pid_t child = 0;
    // The call returns its error number instead of setting errno; 0 means that the child was
    // started.
    if (const int error = posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        logLine("cannot open " + address + ": " + opener + ": " + std::strerror(error));
        failed();
        return;
    }
    // The opener may stay for as long as the browser does. It ends with 0 only if it found something to show the page.
    std::thread([child, address, failed = std::move(failed)] {
        int status = 0;
        // Waiting also reaps the child, which would otherwise stay a zombie. A wait cut short by a
        // signal is tried again.
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
            return;
        logLine("cannot open " + address + ": the desktop's opener failed");
        failed();
    }).detach();
}

SystemWatch::SystemWatch(Action askedToEnd, Action linksTouched)
    : signalled_(eventfd(0, EFD_CLOEXEC)), closing_(eventfd(0, EFD_CLOEXEC)),
      links_(socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE)) {
    if (signalled_.number() < 0 || closing_.number() < 0)
        throw std::system_error(errno, std::generic_category(), "cannot watch for signals");
    const sockaddr_nl news{.nl_family = AF_NETLINK, .nl_groups = RTMGRP_LINK};
    if (bind(links_.number(), reinterpret_cast<const sockaddr*>(&news), sizeof news) != 0)
        logLine("changes of the network cannot be followed");
    // Set before the handlers are installed, since a signal may arrive as soon as they are.
    signalDescriptor = signalled_.number();
    for (const int number : endingSignals)
        std::signal(number, noteSignal);
    thread_ = std::thread(&SystemWatch::watch, this, std::move(askedToEnd), std::move(linksTouched));
}

SystemWatch::~SystemWatch() {
    // Default handling comes back first, so that later signals do not go to a descriptor that is
    // about to close. The join must then end before the members are destroyed, because the thread
    // still uses them.
    for (const int number : endingSignals)
        std::signal(number, SIG_DFL);
    eventfd_write(closing_.number(), 1);
    thread_.join();
}

void SystemWatch::watch(const Action& askedToEnd, const Action& linksTouched) const {
    // A negative descriptor is skipped by poll, so without a netlink socket the signals are still
    // heard.
    std::array<pollfd, 3> sources{
        {{closing_.number(), POLLIN}, {signalled_.number(), POLLIN}, {links_.number(), POLLIN}}};
    auto& [closing, signalled, links] = sources;
    while (closing.revents == 0) {
        if (poll(sources.data(), sources.size(), -1) < 0)
            continue;
        // Reading sets the counter back to zero: three signals that arrive before this read cause
        // one call.
        if (eventfd_t count = 0; signalled.revents != 0 && eventfd_read(signalled.fd, &count) == 0)
            askedToEnd();
        if (links.revents != 0) {
            recv(links.fd, nullptr, 0, MSG_DONTWAIT); // drops the message: the list is simply read again
            linksTouched();
        }
    }
}

} // namespace pellivant
