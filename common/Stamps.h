#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// The current moment; tests may fix it.
QDateTime currentMoment();
void setMomentForTesting(std::optional<QDateTime> moment);

// The fixed stamp form "yyyy-mm-dd HH:MM:SS" that sorts as text.
QString formatStamp(const QDateTime& moment);
QString stampNow();

// The system's short date, a blank and the system's long time (on German settings
// "05.03.2024 14:07:09"); used for the loco and manual moments and the editor's date labels.
QString formatRegionalStamp(const QDateTime& moment);
QString regionalStampNow();

// Display form of a fixed-form stamp, rearranged by character positions:
// "2012-05-03 14:07:09" gives "03.05.2012  14:07:09", an empty text gives ".. ".
QString AnzeigeDatum(const QString& stamp);
// The date part of the display form alone ("03.05.2012", or ".." when empty).
QString AnzeigeDatumOhneZeit(const QString& stamp);
