#pragma once

#include <QString>

// The creation stamps of the rows a scan writes, made anew only when the clock's second changes:
// reading the local time costs a look at the time-zone file each time.
class ScanStamps
{
public:
    // "yyyy-mm-dd HH:MM:SS"
    const QString& stamp();
    // The system's short date and long time.
    const QString& regionalStamp();

private:
    void refresh();

    qint64 m_second = -1;
    QString m_stamp;
    QString m_regionalStamp;
};
