/*
 * Reads the peak resident size from /proc/self/status, resets it through /proc/self/clear_refs and
 * adds up user and system processor time from getrusage.
 */
#include "PeakMemory.h"

#include <fstream>
#include <string>
#include <sys/resource.h>

long peakMemoryKb()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
        // Skips the rest of a line whose key is not VmHWM.
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

void resetPeakMemory()
{
    // Writing 5 resets the peak to the current resident size.
    std::ofstream clearRefs("/proc/self/clear_refs");
    clearRefs << "5";
}

double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}
