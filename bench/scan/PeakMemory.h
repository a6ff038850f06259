#pragma once

// The process's peak resident memory (Linux: VmHWM of /proc/self/status), in kilobytes; 0 when
// unknown. resetPeakMemory starts a new peak from the current size.
long peakMemoryKb();
void resetPeakMemory();

// User and system time the process has used so far, in seconds.
double cpuSeconds();
