#pragma once

#include "content/FileStep.h"

#include <QSet>
#include <QString>
#include <utility>
#include <vector>

// The flushes of many files and folders written in one step, made together: each on a thread of its
// own (up to a limit), since a flush mostly waits for the disk, and a journaling file system commits
// flushes that wait at the same time in one go. Swapping a blueprint in a thousand scenarios makes
// thousands of them; one after the other, their waits add up to most of the swap's time.
class FlushBatch
{
public:
    explicit FlushBatch(const Flusher& flush)
        : m_flush(flush)
    {
    }

    // Each path once, however often it is added.
    void add(FlushTarget target, const QString& path);
    // Flushes all added so far and forgets them. False with what failed (German, translated) when a
    // flush failed; the others have been made all the same.
    bool run(QString& failure);

private:
    const Flusher& m_flush;
    std::vector<std::pair<FlushTarget, QString>> m_items;
    QSet<QString> m_seen;
};
