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
        m_resultReady.wait(lock, [&] { return slot.ready; });
        std::optional<Result> value = std::move(slot.value);
        const std::exception_ptr error = slot.error;
        slot = Slot();
        m_consumed = index + 1;
        lock.unlock();
        m_workerWake.notify_all();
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

    void workLoop(const Work& work)
    {
        while (true) {
            int index = 0;
            {
                std::unique_lock lock(m_mutex);
                // An index may be claimed once the consumer has emptied the slot it reuses.
                m_workerWake.wait(
                    lock, [&] { return m_stopping || m_next >= m_count || m_next < m_consumed + int(m_slots.size()); });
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
            {
                const std::lock_guard lock(m_mutex);
                slotOf(index) = std::move(done);
            }
            m_resultReady.notify_all();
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
    std::atomic_bool m_stopping = false;
};
