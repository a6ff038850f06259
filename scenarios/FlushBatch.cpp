/*
 * Gathers the flushes of files and folders and makes them on parallel threads, reporting the first
 * that failed. add keeps each target and path pair once, in m_items, with m_seen as the record of
 * pairs already taken. run drains m_items through a shared atomic index from up to kMaxThreads
 * threads, the calling one included, and keeps only the first failure message. It then clears both
 * containers, so the next batch starts empty.
 */
#include "scenarios/FlushBatch.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

namespace {

// Enough waits at once for the file system to gather them; more threads only cost memory.
constexpr std::size_t kMaxThreads = 32;

} // namespace

void FlushBatch::add(FlushTarget target, const QString& path)
{
    // The target's number leads the key, so one path added once as a file and once as a folder
    // gives two entries.
    const QString key = QString::number(int(target)) + path;
    if (m_seen.contains(key))
        return;
    m_seen.insert(key);
    m_items.emplace_back(target, path);
}

bool FlushBatch::run(QString& failure)
{
    std::atomic<std::size_t> next { 0 };
    std::mutex failed;
    QString first;
    const auto work = [&] {
        // The post-increment hands out each index to exactly one thread; a thread stops once the
        // index it draws is past the end.
        for (std::size_t i = next++; i < m_items.size(); i = next++) {
            const auto& [target, path] = m_items[i];
            std::string reason;
            if (m_flush(target, std::filesystem::path(path.toStdU16String()), reason))
                continue;
            const std::lock_guard lock(failed);
            // Only the first failure becomes the message; the mutex keeps two failing threads from
            // writing it together.
            if (first.isEmpty())
                first = (target == FlushTarget::File
                        ? QCoreApplication::translate(
                            "BlueprintSwap", "%1 kann nicht auf die Platte geschrieben werden: %2")
                        : QCoreApplication::translate(
                            "BlueprintSwap", "Der Ordner %1 kann nicht auf die Platte geschrieben werden: %2"))
                            .arg(QDir::toNativeSeparators(path), QString::fromStdString(reason));
        }
    };
    std::vector<std::thread> threads;
    // With 5 items, count is 5: four extra threads plus the calling one. With none, no thread
    // starts, work returns at once, and run returns true.
    const std::size_t count = std::min(kMaxThreads, m_items.size());
    for (std::size_t i = 1; i < count; ++i)
        threads.emplace_back(work);
    work();
    for (std::thread& thread : threads)
        thread.join();
    // Cleared only after every thread has joined, since the workers read m_items by reference.
    m_items.clear();
    m_seen.clear();
    failure = first;
    return first.isEmpty();
}
