// ZeigeStatistik: the overview labels and hints of the main window on small databases.

#include "ScenarioRows.h"
#include "TestContext.h"

#include "app/ui/TFrmMain.h"
#include "store/Backup.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// Looks the label up by object name anywhere under the window. A missing label is reported through
// EXPECT_NE with its name and yields an empty string, so the caller's comparison still runs and
// fails instead of dereferencing null.
QString text(TFrmMain& w, const char* name)
{
    auto* label = w.findChild<QLabel*>(QString::fromLatin1(name));
    EXPECT_NE(label, nullptr) << name;
    return label ? label->text() : QString();
}

// Does the same lookup but returns the tooltip and has no check of its own, so a missing label
// only fails the caller's comparison.
QString hint(TFrmMain& w, const char* name)
{
    auto* label = w.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->toolTip() : QString();
}

// The labels break lines where the texts carry CR LF.
QString zeilen(const char* text)
{
    return QString::fromUtf8(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Holds one row for scenariorows::addScenario, filled by aggregate initialisation in field order.
// The flags default to "0", and a nullptr in neu, zuletztGefahren or angelegt leaves that column
// without a value.
struct Szenario
{
    const char* id;
    const char* route;
    const char* dauer;
    const char* inFahrplan = "0";
    const char* abgeschlossen = "0";
    const char* vorgemerkt = "0";
    const char* neu = nullptr;
    const char* nieWieder = "0";
    const char* zuletztGefahren = nullptr;
    const char* angelegt = nullptr;
};

void fuege(Database& con, const Szenario& s)
{
    // Turns nullptr into std::nullopt, so a missing field reaches addScenario as no value rather
    // than as an empty text.
    auto optional = [](const char* value) {
        return value ? std::optional(QString::fromLatin1(value)) : std::optional<QString>();
    };
    scenariorows::addScenario(con, QString::fromLatin1(s.id), QString::fromLatin1(s.route), std::nullopt,
        { { "Aufgabendauer", QString::fromLatin1(s.dauer) }, { "InFahrplan", optional(s.inFahrplan) },
            { "AufgabeAbgeschlossen", optional(s.abgeschlossen) }, { "Vorgemerkt", optional(s.vorgemerkt) },
            { "Neu", optional(s.neu) }, { "NieWieder", optional(s.nieWieder) },
            { "ZuletztGefahren", optional(s.zuletztGefahren) }, { "DatensatzAngelegt", optional(s.angelegt) } });
}

// Adds a route with the given number and the fixed name Strecke.
void route(Database& con, const char* nummer)
{
    con.execute(QStringLiteral("INSERT INTO TblRouten (RoutenNummer, RoutenName) VALUES (:r, 'Strecke')"),
        { { QStringLiteral("r"), QString::fromLatin1(nummer) } });
}

} // namespace

TEST(MainOverview, FiguresOfASmallCollection)
{
    TestContext t;
    route(t.con, "R1");
    route(t.con, "R2");
    route(t.con, "R3");
    // Worked figures: there are three routes and five scenarios, and R2S2 alone has NieWieder 1,
    // against an expected count of 4. Neu 1 on R1S1, R1S2 and R2S1 gives 3 tasks on 2 routes. The
    // timetable holds 45 + 50 + 30 = 125 minutes = 2 h 5 min. The finished R1S1 and R2S1 give 75
    // minutes = 1 h 15 min. R1S2 and R2S1 are the two marked ones.
    fuege(t.con, { "R1S1", "R1", "45", "1", "1", "0", "1", "0", "2012-05-03 14:07:09", "2012-01-02 10:00:00" });
    fuege(t.con, { "R1S2", "R1", "50", "1", "0", "1", "1", "0", nullptr, "2013-07-08 09:10:11" });
    fuege(t.con, { "R2S1", "R2", "30", "1", "1", "1", "1", "0", "2011-01-01 08:00:00", "2012-01-02 10:00:00" });
    fuege(t.con, { "R2S2", "R2", "200", "0", "0", "0", "0", "1" });
    fuege(t.con, { "R3S1", "R3", "10", "0", "0", "0", nullptr, "0" });
    // Inserts three locos, of which BR 52 has Deleted 1, so the shed label expects 2.
    t.con.execute(QStringLiteral("INSERT INTO TblLoks (Lok) VALUES ('BR 101'), ('BR 218')"));
    t.con.execute(QStringLiteral("INSERT INTO TblLoks (Lok, Deleted) VALUES ('BR 52', '1')"));
    // The date of a backup that lies beside the database.
    stelleBackupDateiBereit(t.con, t.programFolder, t.dialogs);
    // Label14 shows this date as 05.03.2024, day first and without the time.
    t.con.execute(QStringLiteral("INSERT INTO TblBackupDatum (BackupDatum) VALUES ('2024-03-05 18:22:10')"));

    TFrmMain w(t.context);
    ASSERT_TRUE(w.starte());
    t.settings.RWVerzeichnis = QStringLiteral("C:\\TS"); // the settings row of the fixture is empty
    // starte has already filled the labels once; this explicit second call, made after
    // RWVerzeichnis was set, is the one being checked.
    w.ZeigeStatistik();

    EXPECT_EQ(text(w, "Label1"), QStringLiteral("Aktuell werden 3 Strecken und 4 Aufgaben verwaltet !"));
    EXPECT_EQ(text(w, "Label2"), zeilen("Es ist/sind 2 Routen \r\nmit 3 Aufgaben \r\n neu in der Datenbank."));
    EXPECT_EQ(text(w, "Label3"),
        zeilen("Aufgaben im Fahrplan:\r\n3\r\nGesamtfahrzeit:\r\n2 Stunden\r\n5 Minuten")); // 45 + 50 + 30
    EXPECT_EQ(hint(w, "Label3"), QStringLiteral("2 Stunden"));
    EXPECT_EQ(text(w, "Label4"), zeilen("Aufgaben abgeschlossen:\r\n2\r\nGesamtfahrzeit:\r\n1 Stunden\r\n15 Minuten"));
    EXPECT_EQ(hint(w, "Label4"), QStringLiteral("1 Stunden"));
    // Expects the newest DatensatzAngelegt, R1S2's 2013-07-08 09:10:11, shown day first with two
    // spaces before the time. Label11 likewise takes the newer ZuletztGefahren, from 2012, over
    // the one from 2011.
    EXPECT_EQ(text(w, "Label5"), QStringLiteral("08.07.2013  09:10:11"));
    EXPECT_EQ(text(w, "Label6"), zeilen("Es ist/sind 2\r\nAufgabe(n) zur\r\nBearbeitung vorgemerkt."));
    EXPECT_EQ(text(w, "Label7"), zeilen("Es befinden sich 2 Loks\r\nim Lokschuppen."));
    EXPECT_EQ(text(w, "Label11"), zeilen("Die letzte Fahrt war am\r\n03.05.2012  14:07:09"));
    EXPECT_EQ(text(w, "Label14"), QStringLiteral("Letztes Backup: 05.03.2024"));
    EXPECT_EQ(text(w, "Label13"), QStringLiteral("Fahrkontor V. 1.8"));
}

// Uses only defaults: nothing in the timetable, nothing finished, no Neu, no drive date and no
// backup date, so each figure label takes its empty-case text. The tooltips still read 0 Stunden,
// and absent dates come out as two dots, with a trailing space in Label5 and Label11.
TEST(MainOverview, NothingDrivenNothingPlannedAndNoBackup)
{
    TestContext t;
    route(t.con, "R1");
    fuege(t.con, { "R1S1", "R1", "45" });

    TFrmMain w(t.context);
    ASSERT_TRUE(w.starte());
    EXPECT_EQ(text(w, "Label3"), zeilen("Es befinden \r\nsich noch keine \r\n Aufgaben im Fahrplan"));
    EXPECT_EQ(hint(w, "Label3"), QStringLiteral("0 Stunden"));
    EXPECT_EQ(text(w, "Label4"), zeilen("Du bist \r\nnoch keine\r\nAufgabe gefahren."));
    EXPECT_EQ(hint(w, "Label4"), QStringLiteral("0 Stunden"));
    EXPECT_EQ(text(w, "Label14"), QStringLiteral("Letztes Backup: .."));
    EXPECT_EQ(text(w, "Label11"), zeilen("Die letzte Fahrt war am\r\n.. "));
    EXPECT_EQ(text(w, "Label5"), QStringLiteral(".. "));
    EXPECT_EQ(text(w, "Label2"), zeilen("Es ist/sind 0 Routen \r\nmit 0 Aufgaben \r\n neu in der Datenbank."));
}

// Deleting all routes after a first overview switches six labels to Kein Eintrag. Label1, Label11
// and the tooltip of Label3 keep what the first overview wrote, while Edit1 still takes the new
// RWVerzeichnis.
TEST(MainOverview, WithoutRoutesOnlyTheSixFigureLabelsChange)
{
    TestContext t;
    route(t.con, "R1");
    fuege(t.con, { "R1S1", "R1", "45", "1" });
    TFrmMain w(t.context);
    ASSERT_TRUE(w.starte());
    const QString label1 = text(w, "Label1");
    const QString label11 = text(w, "Label11");
    const QString hint3 = hint(w, "Label3");

    t.con.execute(QStringLiteral("DELETE FROM TblRouten"));
    t.settings.RWVerzeichnis = QStringLiteral("D:\\Neu");
    w.ZeigeStatistik();
    for (const char* label : { "Label3", "Label4", "Label5", "Label7", "Label2", "Label6" })
        EXPECT_EQ(text(w, label), QStringLiteral("Kein Eintrag")) << label;
    EXPECT_EQ(text(w, "Label1"), label1);
    EXPECT_EQ(text(w, "Label11"), label11);
    EXPECT_EQ(hint(w, "Label3"), hint3);
    EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("Edit1"))->text(), QStringLiteral("D:\\Neu"));
}

// Dropping TblLoks makes one of the overview's statements fail. The failure ends as an error
// dialog recorded by the scripted dialogs, and Label1 keeps its text from start.
TEST(MainOverview, AStatementErrorShowsTheErrorBoxAndKeepsTheLabels)
{
    TestContext t;
    route(t.con, "R1");
    fuege(t.con, { "R1S1", "R1", "45" });
    TFrmMain w(t.context);
    ASSERT_TRUE(w.starte());
    const QString label1 = text(w, "Label1");
    t.con.execute(QStringLiteral("DROP TABLE TblLoks"));
    w.ZeigeStatistik();
    ASSERT_FALSE(t.dialogs.shown().isEmpty());
    EXPECT_EQ(t.dialogs.shown().last().kind, QStringLiteral("error"));
    EXPECT_EQ(text(w, "Label1"), label1);
}
