#pragma once

#include "platform/log.h"

#include <string>

namespace pellivant {

/// Turn on to see on standard error what the services report.
inline constexpr bool tracesServices = false;

template <class EventType>
void traceEvent(const std::string& service, EventType type) {
    if (tracesServices)
        logLine(service + " event " + std::to_string(static_cast<int>(type)));
}

} // namespace pellivant
