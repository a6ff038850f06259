#include "store/StoredValueNames.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// The German values as the update run writes them; the translations live in the context
// "StoredValue".
constexpr const char* kStoredValues[] = {
    // Scenario classes
    QT_TRANSLATE_NOOP("StoredValue", "Karriere"),
    QT_TRANSLATE_NOOP("StoredValue", "Standardaufgabe"),
    QT_TRANSLATE_NOOP("StoredValue", "Standard mit Fahrplan"),
    // Seasons
    QT_TRANSLATE_NOOP("StoredValue", "Frühling"),
    QT_TRANSLATE_NOOP("StoredValue", "Sommer"),
    QT_TRANSLATE_NOOP("StoredValue", "Herbst"),
    QT_TRANSLATE_NOOP("StoredValue", "Winter"),
    // Weather
    QT_TRANSLATE_NOOP("StoredValue", "Klar"),
    QT_TRANSLATE_NOOP("StoredValue", "Nebel"),
    QT_TRANSLATE_NOOP("StoredValue", "Regen"),
    QT_TRANSLATE_NOOP("StoredValue", "Bedeckt"),
    QT_TRANSLATE_NOOP("StoredValue", "Stürmisch"),
    QT_TRANSLATE_NOOP("StoredValue", "Schnee"),
    QT_TRANSLATE_NOOP("StoredValue", "Bewölkt"),
    QT_TRANSLATE_NOOP("StoredValue", "Schlecht"),
    QT_TRANSLATE_NOOP("StoredValue", "Gewitter"),
    QT_TRANSLATE_NOOP("StoredValue", "Wechselhaft"),
    QT_TRANSLATE_NOOP("StoredValue", "Windig"),
    // Loco categories
    QT_TRANSLATE_NOOP("StoredValue", "Dampflok"),
    QT_TRANSLATE_NOOP("StoredValue", "Diesel"),
    QT_TRANSLATE_NOOP("StoredValue", "Electric"),
    // A scenario without a start point
    QT_TRANSLATE_NOOP("StoredValue", "Nicht definiert"),
};

} // namespace

QString storedValueName(const QString& stored)
{
    // Lists show thousands of cells: the German texts are made once.
    static const QHash<QString, const char*> known = [] {
        QHash<QString, const char*> values;
        for (const char* value : kStoredValues)
            values.insert(QString::fromUtf8(value), value);
        return values;
    }();
    const auto found = known.constFind(stored);
    if (found == known.constEnd())
        return stored;
    return QCoreApplication::translate("StoredValue", found.value());
}
