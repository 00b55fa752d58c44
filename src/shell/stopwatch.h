#pragma once

#include "platform/platform.h"

/// Traces how long a step took that began at `start` by the system's clock.
inline void traceTimeSince(double start, const std::string& step) {
    System& system = platform().system;
    system.trace(std::to_string(static_cast<long long>(system.now() - start)) + " msecs elapsed while " + step + "...");
}
