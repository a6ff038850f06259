#include "scenarios/FlushBatch.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>

namespace {

// Enough waits at once for the file system to gather them; more threads only cost memory.
constexpr std::size_t kMaxThreads = 32;

} // namespace

FlushBatch::~FlushBatch()
{
    QString ignored;
    run(ignored);
}

void FlushBatch::add(FlushTarget target, const QString& path)
{
    const QString key = QString::number(int(target)) + path;
    const std::lock_guard lock(m_lock);
    if (m_seen.contains(key))
        return;
    m_seen.insert(key);
    m_items.emplace_back(target, path);
    if (m_started) {
        addThreads();
        m_more.notify_one();
    }
}

void FlushBatch::start()
{
    const std::lock_guard lock(m_lock);
    m_started = true;
    addThreads();
    m_more.notify_all();
}

void FlushBatch::addThreads()
{
    while (m_threads.size() < kMaxThreads && m_items.size() - m_next > m_idle + m_starting) {
        m_threads.emplace_back(&FlushBatch::work, this);
        ++m_starting;
    }
}

void FlushBatch::work()
{
    std::unique_lock lock(m_lock);
    --m_starting;
    for (;;) {
        if (m_next < m_items.size()) {
            // A copy: the list may grow (and move) while the flush waits.
            const std::pair<FlushTarget, QString> item = m_items[m_next++];
            lock.unlock();
            std::string reason;
            const bool flushed = m_flush(item.first, std::filesystem::path(item.second.toStdU16String()), reason);
            lock.lock();
            if (!flushed && m_failure.isEmpty())
                m_failure = (item.first == FlushTarget::File
                        ? QCoreApplication::translate(
                            "BlueprintSwap", "%1 kann nicht auf die Platte geschrieben werden: %2")
                        : QCoreApplication::translate(
                            "BlueprintSwap", "Der Ordner %1 kann nicht auf die Platte geschrieben werden: %2"))
                                .arg(QDir::toNativeSeparators(item.second), QString::fromStdString(reason));
            continue;
        }
        if (m_closing)
            return;
        ++m_idle;
        m_more.wait(lock);
        --m_idle;
    }
}

bool FlushBatch::run(QString& failure)
{
    std::vector<std::thread> threads;
    {
        const std::lock_guard lock(m_lock);
        m_started = true;
        addThreads();
        m_closing = true;
        threads.swap(m_threads);
    }
    m_more.notify_all();
    for (std::thread& thread : threads)
        thread.join();
    const std::lock_guard lock(m_lock);
    m_items.clear();
    m_next = 0;
    m_seen.clear();
    m_started = false;
    m_closing = false;
    failure = m_failure;
    m_failure.clear();
    return failure.isEmpty();
}
