/*
 * Both getters refresh first, so the two stamps are rebuilt together, from one moment, only when
 * the clock's whole second changes.
 */
#include "scan/ScanStamps.h"

#include "common/Stamps.h"

#include <QDateTime>

void ScanStamps::refresh()
{
    const qint64 second = QDateTime::currentMSecsSinceEpoch() / 1000;
    // With m_second starting at -1, the first call builds both stamps on any clock after the
    // epoch.
    if (second == m_second)
        return;
    m_second = second;
    const QDateTime moment = currentMoment();
    m_stamp = formatStamp(moment);
    m_regionalStamp = formatRegionalStamp(moment);
}

const QString& ScanStamps::stamp()
{
    refresh();
    return m_stamp;
}

const QString& ScanStamps::regionalStamp()
{
    refresh();
    return m_regionalStamp;
}
