#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Computes the results for the indexes 0 to count-1 on worker threads, at most `window` indexes
// ahead of the consumer, and hands them over strictly in index order. An exception thrown by the
// work is raised again by take() for its index, so the consumer meets it where a plain loop would
// have; whatever the workers computed beyond it is dropped.
template <typename Result> class ReadAhead
{
public:
    // Long work may look at `stopping` and return early: its result is then never taken.
    using Work = std::function<Result(int index, const std::atomic_bool& stopping)>;

    // makeWork is called once per worker, on the constructing thread, and gives that worker its own
    // state; the work itself must not touch anything the consumer changes meanwhile.
    ReadAhead(int count, int workers, int window, const std::function<Work()>& makeWork)
        : m_count(count)
        , m_slots(std::size_t(std::max(window, 1)))
        , m_batch(std::max(1, int(m_slots.size()) / 4))
    {
        const int threads = std::clamp(workers, 1, std::max(count, 1));
        for (int i = 0; i < threads && count > 0; ++i)
            m_threads.emplace_back([this, work = makeWork()] { workLoop(work); });
    }

    ~ReadAhead()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_workerWake.notify_all();
        for (std::thread& thread : m_threads)
            thread.join();
    }

    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // The result for the index; indexes must be taken in order, from 0 on.
    Result take(int index)
    {
        std::unique_lock lock(m_mutex);
        Slot& slot = slotOf(index);
        if (!slot.ready) {
            // Each wake-up costs both threads a system call: the consumer sleeps until a batch of
            // results is ready rather than each single one.
            m_waitFrom = index;
            m_waitTo = std::min(index + m_batch, m_count);
            wakeIdleWorkers();
            m_resultReady.wait(lock, [&] { return batchReady(); });
            m_waitFrom = -1;
        }
        std::optional<Result> value = std::move(slot.value);
        const std::exception_ptr error = slot.error;
        slot = Slot();
        m_consumed = index + 1;
        // Idle workers are woken once a batch of slots is free again.
        if (m_consumed + int(m_slots.size()) - m_next >= m_batch)
            wakeIdleWorkers();
        lock.unlock();
        if (error)
            std::rethrow_exception(error);
        return std::move(*value);
    }

    // How many workers a machine with this many processors gets: the consumer's share of the work
    // is small, so every processor reads, up to a few.
    static int workersFor(unsigned processors) { return std::clamp(int(processors), 1, 4); }

private:
    struct Slot
    {
        std::optional<Result> value;
        std::exception_ptr error;
        bool ready = false;
    };

    Slot& slotOf(int index) { return m_slots[std::size_t(index) % m_slots.size()]; }

    // Called with the mutex held.
    bool batchReady()
    {
        for (int i = m_waitFrom; i < m_waitTo; ++i) {
            if (!slotOf(i).ready)
                return false;
        }
        return true;
    }
    void wakeIdleWorkers()
    {
        if (m_idleWorkers > 0)
            m_workerWake.notify_all();
    }

    void workLoop(const Work& work)
    {
        while (true) {
            int index = 0;
            {
                std::unique_lock lock(m_mutex);
                // An index may be claimed once the consumer has emptied the slot it reuses.
                const auto mayGoOn = [&] {
                    return m_stopping || m_next >= m_count || m_next < m_consumed + int(m_slots.size());
                };
                if (!mayGoOn()) {
                    ++m_idleWorkers;
                    m_workerWake.wait(lock, mayGoOn);
                    --m_idleWorkers;
                }
                if (m_stopping || m_next >= m_count)
                    return;
                index = m_next++;
            }
            Slot done;
            try {
                done.value.emplace(work(index, m_stopping));
            } catch (...) {
                done.error = std::current_exception();
            }
            done.ready = true;
            bool wakeConsumer = false;
            {
                const std::lock_guard lock(m_mutex);
                slotOf(index) = std::move(done);
                wakeConsumer = m_waitFrom >= 0 && index >= m_waitFrom && index < m_waitTo && batchReady();
            }
            if (wakeConsumer)
                m_resultReady.notify_one();
        }
    }

    const int m_count;
    std::vector<Slot> m_slots;
    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_workerWake;
    std::condition_variable m_resultReady;
    int m_next = 0; // the next index a worker claims
    int m_consumed = 0; // the indexes below have been taken
    const int m_batch; // results the consumer waits for at once; slots freed before idle workers wake
    int m_idleWorkers = 0;
    int m_waitFrom = -1; // the consumer sleeps until the results from here up to m_waitTo are ready
    int m_waitTo = -1;
    std::atomic_bool m_stopping = false;
};
