/*
 * Builds the scenario finder's search. It supplies the item lists of the choice boxes, German
 * texts that also serve as the values compared, and the SQL conditions over TblAufgaben joined
 * with TblLoks for an AufgabenFilter. It runs that query for the matching scenario names and
 * gathers one chosen scenario's row and pictures. Conditions on simulator results or stock status
 * name tables of the simulator database as sim, so suche attaches it first. itemText maps stored
 * item texts to display texts.
 */
#include "scenarios/AufgabenSuche.h"

#include "content/PictureCheck.h"
#include "scenarios/ScenarioFiles.h"
#include "store/Settings.h"
#include "store/SimulatorDatabase.h"
#include "store/StockTables.h"
#include "store/StoredValueNames.h"

#include <QCoreApplication>

namespace {

// One duration choice: its item text and its inclusive minute bounds.
struct DauerBereich
{
    QString item;
    int von;
    int bis;
};

// The last bucket ends at 400 minutes: longer scenarios fall into none.
const QList<DauerBereich>& dauerBereiche()
{
    // The bounds are used with "between", so both ends count: 30 falls in the first bucket and 31
    // in the second.
    static const QList<DauerBereich> bereiche = {
        { QStringLiteral("0 - 30 Minuten"), 0, 30 },
        { QStringLiteral("31 - 60 Minuten"), 31, 60 },
        { QStringLiteral("61 - 90 Minuten"), 61, 90 },
        { QStringLiteral("91 - 120 Minuten"), 91, 120 },
        { QStringLiteral("121 - 150 Minuten"), 121, 150 },
        { QStringLiteral("151 - 180 Minuten"), 151, 180 },
        { QStringLiteral("über 181 Minuten"), 181, 400 },
    };
    return bereiche;
}

// The finder's own choices as the player reads them; the items themselves stay the German texts
// the search compares with.
constexpr const char* kEigeneItems[] = {
    QT_TRANSLATE_NOOP("AufgabenSuche", "Standard"),
    QT_TRANSLATE_NOOP("AufgabenSuche", "0 - 30 Minuten"),
    QT_TRANSLATE_NOOP("AufgabenSuche", "31 - 60 Minuten"),
    QT_TRANSLATE_NOOP("AufgabenSuche", "61 - 90 Minuten"),
    QT_TRANSLATE_NOOP("AufgabenSuche", "91 - 120 Minuten"),
    QT_TRANSLATE_NOOP("AufgabenSuche", "121 - 150 Minuten"),
    QT_TRANSLATE_NOOP("AufgabenSuche", "151 - 180 Minuten"),
    QT_TRANSLATE_NOOP("AufgabenSuche", "über 181 Minuten"),
    QT_TRANSLATE_NOOP("AufgabenSuche", "Vorgemerkt"),
    QT_TRANSLATE_NOOP("AufgabenSuche", "In Fahrplan ausschließen"),
    QT_TRANSLATE_NOOP("AufgabenSuche", "Abgeschlossene ausschließen"),
    QT_TRANSLATE_NOOP("AufgabenSuche", "Neue Aufgaben"),
    QT_TRANSLATE_NOOP("AufgabenSuche", "Gespeicherte Aufgaben"),
    QT_TRANSLATE_NOOP("AufgabenSuche", "Im TS abgeschlossen"),
    QT_TRANSLATE_NOOP("AufgabenSuche", "Im TS nicht abgeschlossen"),
    QT_TRANSLATE_NOOP("AufgabenSuche", "Fahrzeuge vollständig"),
    QT_TRANSLATE_NOOP("AufgabenSuche", "Fahrzeuge fehlen"),
};

// One hour of the start time filter; %1 is the hour with two digits.
const char* const kStundenItem = QT_TRANSLATE_NOOP("AufgabenSuche", "%1:00 - %1:59 Uhr");

QString stunde2(int stunde)
{
    // The hour is padded to two digits, so 7 becomes "07".
    return QStringLiteral("%1").arg(stunde, 2, 10, QLatin1Char('0'));
}

QString enthaelt(const QString& wert)
{
    // This is a LIKE pattern that matches the value anywhere. An empty choice gives "%%", which
    // matches any non-null text and so narrows nothing.
    return QLatin1Char('%') + wert + QLatin1Char('%');
}

} // namespace

QStringList AufgabenSuche::aufgArtItems()
{
    return { QStringLiteral("Karriere"), QStringLiteral("Standard") };
}

QStringList AufgabenSuche::jahrZeitItems()
{
    return { QStringLiteral("Frühling"), QStringLiteral("Sommer"), QStringLiteral("Herbst"), QStringLiteral("Winter") };
}

QStringList AufgabenSuche::aufgDauerItems()
{
    // The items follow the bucket order, so the list and the search share one source.
    QStringList items;
    for (const DauerBereich& bereich : dauerBereiche())
        items << bereich.item;
    return items;
}

QStringList AufgabenSuche::divItems()
{
    // The order matters: suchBedingungen picks one of its five mark patterns by the position of
    // the first five items.
    return { QStringLiteral("Vorgemerkt"), QStringLiteral("In Fahrplan ausschließen"),
        QStringLiteral("Abgeschlossene ausschließen"), QStringLiteral("Neue Aufgaben"),
        QStringLiteral("Gespeicherte Aufgaben"), imTsAbgeschlossenItem(), imTsNichtAbgeschlossenItem(),
        fahrzeugeVollstaendigItem(), fahrzeugeFehlenItem() };
}

QString AufgabenSuche::fahrzeugeVollstaendigItem()
{
    return QStringLiteral("Fahrzeuge vollständig");
}

QString AufgabenSuche::fahrzeugeFehlenItem()
{
    return QStringLiteral("Fahrzeuge fehlen");
}

bool AufgabenSuche::brauchtFahrzeuge(const AufgabenFilter& filter)
{
    return filter.div == fahrzeugeVollstaendigItem() || filter.div == fahrzeugeFehlenItem();
}

QString AufgabenSuche::imTsAbgeschlossenItem()
{
    return QStringLiteral("Im TS abgeschlossen");
}

QString AufgabenSuche::imTsNichtAbgeschlossenItem()
{
    return QStringLiteral("Im TS nicht abgeschlossen");
}

bool AufgabenSuche::brauchtImTs(const AufgabenFilter& filter)
{
    return filter.div == imTsAbgeschlossenItem() || filter.div == imTsNichtAbgeschlossenItem();
}

QStringList AufgabenSuche::startZeitItems()
{
    QStringList items;
    // This gives 24 items built from the untranslated pattern; hour 7 gives "07:00 - 07:59 Uhr".
    // suchBedingungen and itemText find the hour again by its position in this list.
    for (int stunde = 0; stunde < 24; ++stunde)
        items << QString::fromUtf8(kStundenItem).arg(stunde2(stunde));
    return items;
}

QStringList AufgabenSuche::katItems()
{
    return { QStringLiteral("Dampflok"), QStringLiteral("Diesel"), QStringLiteral("Electric") };
}

QString AufgabenSuche::wetterStatement()
{
    // Grouping yields each weather value once, in sorted order.
    return QStringLiteral("Select Wetter FROM TblAufgaben GROUP BY Wetter ORDER BY Wetter ASC");
}

QStringList AufgabenSuche::wetterWerte(Database& con)
{
    QStringList werte;
    SqlQuery query = con.query(wetterStatement());
    while (query.next())
        werte << query.value(0);
    return werte;
}

SuchStatement AufgabenSuche::suchBedingungen(const AufgabenFilter& filter)
{
    // The five mark patterns: one of them is set by the "Diverse Einschränkungen" choice.
    QString vorgemerkt, inFahrplan, abgeschlossen, neu, gespeichert;
    const QStringList div = divItems();
    // At most one pattern is set. The rest stay empty and match anything through enthaelt. For
    // example, "In Fahrplan ausschließen" makes the timetable condition InFahrplan like "%0%".
    if (filter.div == div[0])
        vorgemerkt = QStringLiteral("1");
    else if (filter.div == div[1])
        inFahrplan = QStringLiteral("0");
    else if (filter.div == div[2])
        abgeschlossen = QStringLiteral("0");
    else if (filter.div == div[3])
        neu = QStringLiteral("1");
    else if (filter.div == div[4])
        gespeichert = QStringLiteral("1");

    SuchStatement s;
    // The inner join leaves out scenarios whose loco has no TblLoks row. NieWieder and Deleted
    // must equal "0" exactly, not merely contain it.
    s.sql = QStringLiteral("from TblAufgaben"
                           " inner join TblLoks on TblAufgaben.Lok = TblLoks.Lok"
                           " where TblLoks.LokKategorie like :LokKategorie"
                           " and TblAufgaben.NieWieder = :NieWieder"
                           " and TblAufgaben.Deleted = :Deleted"
                           " and TblAufgaben.ScenarioClass like :ScenarioClass"
                           " and TblAufgaben.ScenarioName like :ScenarioName"
                           " and TblAufgaben.Jahreszeit like :Jahreszeit"
                           " and TblAufgaben.Wetter like :Wetter"
                           " and TblAufgaben.Vorgemerkt like :Vorgemerkt"
                           " and TblAufgaben.InFahrplan like :InFahrplan"
                           " and TblAufgaben.AufgabeAbgeschlossen like :AufgabeAbgeschlossen"
                           " and TblAufgaben.Neu like :Neu"
                           " and TblAufgaben.Gespeichert like :Gespeichert");
    s.params = {
        { QStringLiteral("LokKategorie"), enthaelt(filter.kat) },
        { QStringLiteral("NieWieder"), QStringLiteral("0") },
        { QStringLiteral("Deleted"), QStringLiteral("0") },
        { QStringLiteral("ScenarioClass"), enthaelt(filter.aufgArt) },
        { QStringLiteral("ScenarioName"), enthaelt(filter.name) },
        { QStringLiteral("Jahreszeit"), enthaelt(filter.jahrZeit) },
        { QStringLiteral("Wetter"), enthaelt(filter.wetter) },
        { QStringLiteral("Vorgemerkt"), enthaelt(vorgemerkt) },
        { QStringLiteral("InFahrplan"), enthaelt(inFahrplan) },
        { QStringLiteral("AufgabeAbgeschlossen"), enthaelt(abgeschlossen) },
        { QStringLiteral("Neu"), enthaelt(neu) },
        { QStringLiteral("Gespeichert"), enthaelt(gespeichert) },
    };

    // The hour is recognised only when the chosen text is one of the generated items. Its first
    // two characters give the bounds, so "07:00 - 07:59 Uhr" selects StartZeit between "07:00" and
    // "07:59", compared as text.
    const int stunde = int(startZeitItems().indexOf(filter.startZeit));
    if (stunde >= 0) {
        const QString hh = filter.startZeit.left(2);
        s.sql += QStringLiteral(" and TblAufgaben.StartZeit between :StartVon and :StartBis");
        s.params.append({ QStringLiteral("StartVon"), hh + QStringLiteral(":00") });
        s.params.append({ QStringLiteral("StartBis"), hh + QStringLiteral(":59") });
    }
    // Items are distinct, so at most one bucket adds a condition. A choice matching none adds no
    // duration condition.
    for (const DauerBereich& bereich : dauerBereiche()) {
        if (bereich.item != filter.aufgDauer)
            continue;
        // The column is an integer column, so the bound texts compare as numbers.
        s.sql += QStringLiteral(" and TblAufgaben.Aufgabendauer between :DauerVon and :DauerBis");
        s.params.append({ QStringLiteral("DauerVon"), QString::number(bereich.von) });
        s.params.append({ QStringLiteral("DauerBis"), QString::number(bereich.bis) });
    }
    // What the simulator recorded: a successful completion, or none (failed, unfinished, never played).
    if (brauchtImTs(filter)) {
        // "Exists" lists scenarios the simulator recorded as successfully completed. "Not exists"
        // lists every other scenario, including those with no record at all.
        s.sql += filter.div == imTsAbgeschlossenItem() ? QStringLiteral(" and exists")
                                                       : QStringLiteral(" and not exists");
        s.sql += QStringLiteral(" (select 1 from sim.TblImTS where sim.TblImTS.RoutenNummer = TblAufgaben.RoutenNummer"
                                " and sim.TblImTS.ScenarioNummer = TblAufgaben.ScenarioNummer"
                                " and sim.TblImTS.Abschluss = :ImTsAbschluss)");
        // The outcome compared is the value SimulatorDatabase gives for a successful completion.
        s.params.append({ QStringLiteral("ImTsAbschluss"), SimulatorDatabase::completedSuccessfully() });
    }
    // What the last rolling-stock check found; a scenario never checked, or without a readable
    // Scenario.bin, is listed under neither.
    if (brauchtFahrzeuge(filter)) {
        s.sql += QStringLiteral(
            " and exists (select 1 from sim.StockScenarios where sim.StockScenarios.id = TblAufgaben.id"
            " and sim.StockScenarios.Status = :FahrzeugStatus)");
        // "Fahrzeuge fehlen" looks for the Missing status and "Fahrzeuge vollständig" for
        // Complete, both as stockStatusText stores them.
        s.params.append({ QStringLiteral("FahrzeugStatus"),
            stockStatusText(filter.div == fahrzeugeFehlenItem() ? StockStatus::Missing : StockStatus::Complete) });
    }
    return s;
}

SuchStatement AufgabenSuche::suchStatement(const AufgabenFilter& filter)
{
    // The shared conditions get their select and sort here.
    SuchStatement s = suchBedingungen(filter);
    // Only the names are listed; selecting the long texts as well would make the sort carry them.
    s.sql = QStringLiteral("select TblAufgaben.ScenarioName ") + s.sql
        + QStringLiteral(" order by TblAufgaben.ScenarioName asc");
    return s;
}

QStringList AufgabenSuche::suche(Database& con, const AufgabenFilter& filter)
{
    // Attaching happens only for the filters whose conditions name sim tables.
    if (brauchtImTs(filter) || brauchtFahrzeuge(filter))
        SimulatorDatabase::attach(con);
    const SuchStatement s = suchStatement(filter);
    QStringList namen;
    SqlQuery query = con.query(s.sql, s.params);
    while (query.next())
        namen << query.value(QStringLiteral("ScenarioName"));
    return namen;
}

AufgabenDetail AufgabenSuche::zeigeAufgabe(Database& con, const QString& name)
{
    AufgabenDetail d;
    // Looked up by name, so of several scenarios sharing a name only the first is shown.
    d.daten = ladeAufgabeNachName(con, name);
    const Settings settings = Settings::load(con);
    d.ausgelagert = routeMovedOut(settings, d.daten.RoutenNummer);
    const ContentFile routenBild = routePictureFile(settings, d.daten.RoutenNummer);
    d.routenBildDatei = whereFound(routenBild);
    // The route picture is read only when the file exists. Bytes that fail the PNG check are
    // dropped, so a damaged picture is reported but never shown.
    if (routenBild.exists()) {
        // A picture that cannot be read, as a damaged archive entry, counts as damaged.
        d.routenBildDaten = routenBild.readOrEmpty();
        d.routenBild = firstLineHoldsPng(d.routenBildDaten) ? AufgabenDetail::RoutenBild::Datei
                                                            : AufgabenDetail::RoutenBild::Defekt;
        if (d.routenBild == AufgabenDetail::RoutenBild::Defekt)
            d.routenBildDaten.clear();
    }
    const ContentFile lokBild = locoPictureFile(settings, d.daten.LokoHTML);
    d.lokBildDatei = whereFound(lokBild);
    // The loco picture is read regardless of whether it exists; its bytes are empty when there is
    // none.
    d.lokBildDaten = lokBild.readOrEmpty();
    return d;
}

QString AufgabenSuche::markenText(const QString& mark)
{
    // "1" and "0" become translated yes and no texts; any other value, including empty, shows
    // "<>".
    if (mark == QLatin1String("1"))
        return QCoreApplication::translate("AufgabenSuche", "JA");
    if (mark == QLatin1String("0"))
        return QCoreApplication::translate("AufgabenSuche", "NEIN");
    return QStringLiteral("<>");
}

QString AufgabenSuche::gefundenText(int anzahl)
{
    // %n picks the plural form from the count.
    return QCoreApplication::translate("AufgabenSuche", "Ich habe %n Aufgabe(n) Gefunden !", nullptr, anzahl);
}

QString AufgabenSuche::itemText(const QString& item)
{
    // The finder's own items come first, translated under the same context as their markers.
    for (const char* eigenes : kEigeneItems) {
        if (item == QString::fromUtf8(eigenes))
            return QCoreApplication::translate("AufgabenSuche", eigenes);
    }
    // Start time items are recognised by their position, so the translated pattern gets the same
    // two-digit hour. Everything else goes to storedValueName.
    const int stunde = int(startZeitItems().indexOf(item));
    if (stunde >= 0)
        return QCoreApplication::translate("AufgabenSuche", kStundenItem).arg(stunde2(stunde));
    return storedValueName(item);
}
