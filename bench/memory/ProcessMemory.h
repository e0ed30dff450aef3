// The process's memory as the kernel counts it: the resident set now and its
// high-water mark since the start, in KiB, from /proc/self/status.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace memory_probe {

struct Resident {
    long nowKiB = 0;
    long peakKiB = 0;
};

inline Resident ReadResident() {
    Resident resident;
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status)) {
            if (std::strncmp(line, "VmRSS:", 6) == 0) resident.nowKiB = std::atol(line + 6);
            if (std::strncmp(line, "VmHWM:", 6) == 0) resident.peakKiB = std::atol(line + 6);
        }
        std::fclose(status);
    }
    return resident;
}

// One line for the driver: "<step> <resident KiB> <peak KiB>".
inline void Report(const char* step) {
    const Resident resident = ReadResident();
    std::printf("%s %ld %ld\n", step, resident.nowKiB, resident.peakKiB);
    std::fflush(stdout);
}

}  // namespace memory_probe
