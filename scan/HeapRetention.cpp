#include "scan/HeapRetention.h"

#include <cstdlib> // defines __GLIBC__ with the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>

namespace {
constexpr int kRetainedBytes = 64 * 1024 * 1024;
constexpr int kDefaultTrimThreshold = 128 * 1024; // the C library's own default
} // namespace

HeapRetention::HeapRetention()
{
    mallopt(M_TRIM_THRESHOLD, kRetainedBytes);
}

HeapRetention::~HeapRetention()
{
    mallopt(M_TRIM_THRESHOLD, kDefaultTrimThreshold);
    malloc_trim(0);
}
#else
HeapRetention::HeapRetention() = default;
HeapRetention::~HeapRetention() = default;
#endif
