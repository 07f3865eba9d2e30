// CPU time for the benchmarks' own figures: the calling thread's (the game's
// main thread, whatever else the machine runs) or the whole process's (work
// spread over helper threads, such as rasterising).
#pragma once

#include <time.h>

namespace benchworld {

inline double cpuMillis(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

inline double threadCpuMillis() {
    return cpuMillis(CLOCK_THREAD_CPUTIME_ID);
}

inline double processCpuMillis() {
    return cpuMillis(CLOCK_PROCESS_CPUTIME_ID);
}

}  // namespace benchworld
