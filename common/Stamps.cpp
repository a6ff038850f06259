#include "common/Stamps.h"

#include "common/Language.h"

#include <QLocale>

namespace {
std::optional<QDateTime>& fixedMoment()
{
    static std::optional<QDateTime> moment;
    return moment;
}
} // namespace

QDateTime currentMoment()
{
    return fixedMoment() ? *fixedMoment() : QDateTime::currentDateTime();
}

void setMomentForTesting(std::optional<QDateTime> moment)
{
    fixedMoment() = std::move(moment);
}

QString formatStamp(const QDateTime& moment)
{
    return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString stampNow()
{
    return formatStamp(currentMoment());
}

QString formatRegionalStamp(const QDateTime& moment)
{
    const QLocale locale = QLocale::system();
    // Qt's short date writes two-digit years and its long time appends the time zone; the
    // program's stamps have always used four-digit years and plain hours, minutes and seconds.
    QString dateFormat = locale.dateFormat(QLocale::ShortFormat);
    if (!dateFormat.contains(QLatin1String("yyyy")))
        dateFormat.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    timeFormat.remove(QLatin1Char('t'));
    timeFormat = timeFormat.trimmed();
    return locale.toString(moment.date(), dateFormat) + QLatin1Char(' ') + locale.toString(moment.time(), timeFormat);
}

QString regionalStampNow()
{
    return formatRegionalStamp(currentMoment());
}

QString AnzeigeDatumOhneZeit(const QString& stamp)
{
    // In English the date takes the short form of the default locale (with a four-digit year); a
    // text that is no date keeps the German rearrangement.
    if (installedLanguage() != Language::Deutsch) {
        const QDate date = QDate::fromString(stamp.left(10), QStringLiteral("yyyy-MM-dd"));
        if (date.isValid()) {
            const QLocale locale;
            QString format = locale.dateFormat(QLocale::ShortFormat);
            if (!format.contains(QLatin1String("yyyy")))
                format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
            return locale.toString(date, format);
        }
    }
    return stamp.mid(8, 2) + QLatin1Char('.') + stamp.mid(5, 2) + QLatin1Char('.') + stamp.mid(0, 4);
}

QString AnzeigeDatum(const QString& stamp)
{
    return AnzeigeDatumOhneZeit(stamp) + QLatin1Char(' ') + stamp.mid(10, 9);
}
