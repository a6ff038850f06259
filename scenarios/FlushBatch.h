#pragma once

#include "content/FileStep.h"

#include <QSet>
#include <QString>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

// The flushes of many files and folders written in one step, made together: each on a thread of its
// own (up to a limit), since a flush mostly waits for the disk, and a journaling file system commits
// flushes that wait at the same time in one go. Swapping a blueprint in a thousand scenarios makes
// thousands of them; one after the other, their waits add up to most of the swap's time.
//
// Started, the batch flushes what is added at once in the background, so that the waits pass while
// the caller goes on working; run() then waits for the last. add() may be called from any thread.
// Added to a started batch, a path must be complete: each is flushed once, so a folder that gains
// entries later belongs in a batch that is only run at the end.
class FlushBatch
{
public:
    explicit FlushBatch(const Flusher& flush)
        : m_flush(flush)
    {
    }
    ~FlushBatch();
    FlushBatch(const FlushBatch&) = delete;
    FlushBatch& operator=(const FlushBatch&) = delete;

    // Each path once, however often it is added.
    void add(FlushTarget target, const QString& path);
    // From now on, what is added is flushed at once.
    void start();
    // Flushes all added so far, waits for every flush and forgets them. False with what failed
    // (German, translated) when a flush failed; the others have been made all the same.
    bool run(QString& failure);

private:
    void work();
    // With m_lock held: a thread more while there are more items waiting than threads idle.
    void addThreads();

    const Flusher& m_flush;
    std::mutex m_lock;
    std::condition_variable m_more;
    std::vector<std::pair<FlushTarget, QString>> m_items;
    std::size_t m_next = 0; // the first item no thread has taken
    QSet<QString> m_seen;
    std::vector<std::thread> m_threads;
    std::size_t m_idle = 0; // threads waiting for items
    std::size_t m_starting = 0; // threads made that have not yet looked for items
    bool m_started = false;
    bool m_closing = false;
    QString m_failure; // the first
};
