/*
 * Times a step repeatedly with two clocks, the thread's processor time and a wall timer, and
 * reports the smallest and median processor time and the smallest wall time.
 */
#include "bench/support/Messung.h"

#include <QElapsedTimer>
#include <QList>
#include <algorithm>
#include <ctime>

namespace {

// Processor time of this thread; where the system offers no per-thread clock, the process's.
double threadCpuMs()
{
#if defined(CLOCK_THREAD_CPUTIME_ID)
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
#else
    return double(std::clock()) * 1000.0 / CLOCKS_PER_SEC;
#endif
}

} // namespace

Messung miss(int durchlaeufe, const std::function<void()>& schritt, const std::function<void()>& vorher)
{
    QList<double> cpu;
    QList<double> wand;
    for (int i = 0; i < durchlaeufe; ++i) {
        if (vorher)
            vorher();
        QElapsedTimer timer;
        timer.start();
        // The preparation has already run before both clocks start, so its cost is in neither
        // figure.
        const double start = threadCpuMs();
        schritt();
        cpu << threadCpuMs() - start;
        wand << double(timer.nsecsElapsed()) / 1e6;
    }
    // The two lists are sorted separately, so the smallest processor and wall figures may come
    // from different runs.
    std::sort(cpu.begin(), cpu.end());
    std::sort(wand.begin(), wand.end());
    // Needs durchlaeufe of at least one, since first() needs a value; with an even count the
    // median is the upper middle value, so 4 runs give index 2.
    return { cpu.first(), cpu[cpu.size() / 2], wand.first() };
}
