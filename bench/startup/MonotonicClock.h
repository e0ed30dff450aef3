// The clocks of the start-up probes and their driver. CLOCK_MONOTONIC is the
// same for every process, so a moment one process reports can be set against
// the moment another one started it; the process CPU clock counts what the
// process itself spent (all its threads), whatever else the machine runs.
#pragma once

#include <ctime>

namespace startup_probe {

inline long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

inline long long ProcessCpuNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

}  // namespace startup_probe
