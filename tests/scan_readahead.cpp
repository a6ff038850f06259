/*
 * Tests ReadAhead, which runs work for indices 0 to count-1 on several workers and hands the
 * results to take() strictly in index order. Work comes from a factory: each call gets an index
 * and a stop flag and returns a result or throws. An exception is raised again when its index is
 * taken. At most about one window of indices is read beyond the consumer, and destroying the
 * object tells running work to stop through the flag.
 */
#include "scan/ReadAhead.h"

#include <QString>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Work that takes uneven time, so that workers finish out of order.
ReadAhead<int>::Work unevenWork(std::atomic<int>* calls = nullptr)
{
    return [calls](int index, const std::atomic_bool&) {
        if (calls)
            ++*calls;
        // The delay varies from index to index: index 1 sleeps 119 µs, index 2 sleeps 238 µs and
        // index 3 sleeps 57 µs, so index 3 can finish before 2. The result index*3 lets take()
        // check that the result belongs to its index.
        std::this_thread::sleep_for(std::chrono::microseconds((index * 7919) % 300));
        return index * 3;
    };
}

TEST(ReadAhead, HandsResultsOverInIndexOrder)
{
    struct Case
    {
        int count, workers, window;
    };
    // The cases cover many items with a small window, a single worker with window 1, and more
    // workers and window than items.
    for (const Case c : { Case { 300, 3, 4 }, Case { 50, 1, 1 }, Case { 5, 8, 64 } }) {
        ReadAhead<int> ahead(c.count, c.workers, c.window, [] { return unevenWork(); });
        for (int i = 0; i < c.count; ++i)
            ASSERT_EQ(ahead.take(i), i * 3) << "count " << c.count << ", workers " << c.workers;
    }
}

TEST(ReadAhead, ErrorIsRaisedForItsIndexAfterTheResultsBeforeIt)
{
    ReadAhead<QString> ahead(100, 3, 8, [] {
        return [](int index, const std::atomic_bool&) {
            if (index == 40)
                throw std::runtime_error("file 40");
            return QString::number(index);
        };
    });
    // Indices 0 to 39 arrive normally, even though index 40 may already have failed on another
    // worker.
    for (int i = 0; i < 40; ++i)
        ASSERT_EQ(ahead.take(i), QString::number(i));
    EXPECT_THROW(
        {
            try {
                ahead.take(40);
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "file 40");
                throw;
            }
        },
        std::runtime_error);
}

TEST(ReadAhead, WorkStaysWithinTheWindowAndStopsWhenDropped)
{
    std::atomic<int> calls = 0;
    {
        ReadAhead<int> ahead(1000, 2, 4, [&] { return unevenWork(&calls); });
        EXPECT_EQ(ahead.take(0), 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // The consumer stopped after one result: no more than one window beyond it was read.
        EXPECT_LE(calls.load(), 1 + 4);
    }
    EXPECT_LE(calls.load(), 1 + 4);

    // With zero items, constructing and destroying the object must return without any take().
    ReadAhead<int> none(0, 4, 4, [] { return unevenWork(); });
}

TEST(ReadAhead, LongWorkIsToldToStopWhenTheConsumerGivesUp)
{
    std::atomic<int> started = 0;
    {
        ReadAhead<int> ahead(10, 2, 4, [&]() -> ReadAhead<int>::Work {
            return [&](int, const std::atomic_bool& stopping) {
                ++started;
                while (!stopping)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return 0;
            };
        });
        // Waits until both workers are inside work that loops until it is told to stop. Leaving
        // the block then destroys the object while that work is running.
        while (started < 2)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } // would wait for ever if the workers were not told
    // Exactly two started, so once told to stop the workers began no further index.
    EXPECT_EQ(started.load(), 2);
}

} // namespace
