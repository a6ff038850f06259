#include "scan/HeapRetention.h"

#include <cstdlib> // defines __GLIBC__ with the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>

namespace {
constexpr int kRetainedBytes = 64 * 1024 * 1024;
constexpr int kDefaultTrimThreshold = 128 * 1024; // the C library's own defaults
constexpr int kDefaultMmapThreshold = 128 * 1024;
} // namespace

HeapRetention::HeapRetention()
{
    mallopt(M_TRIM_THRESHOLD, kRetainedBytes);
    // Blocks above the mapping threshold are mapped afresh for each allocation and unmapped when
    // freed, so every page of them faults in again: a table of ten thousand scenarios costs three
    // times as much to fill. Below this size they come from the retained heap.
    mallopt(M_MMAP_THRESHOLD, kRetainedBytes);
}

HeapRetention::~HeapRetention()
{
    mallopt(M_MMAP_THRESHOLD, kDefaultMmapThreshold);
    mallopt(M_TRIM_THRESHOLD, kDefaultTrimThreshold);
    malloc_trim(0);
}
#else
HeapRetention::HeapRetention() = default;
HeapRetention::~HeapRetention() = default;
#endif
