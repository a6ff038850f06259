// Times a backup and a restore on a database shaped like a large collection: 10,000 scenarios of
// 300 routes with long folder-name ids, 2,000 of them with the player's entries, 500 locos and the
// routes all commented.

#include "BenchProgramm.h"
#include "common/Stamps.h"
#include "common/testing/ScriptedDialogs.h"
#include "store/Backup.h"
#include "store/Database.h"
#include "store/Schema.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QUuid>
#include <cstdio>

namespace {

constexpr int kRouten = 300;
constexpr int kAufgaben = 10000;
constexpr int kGesichert = 2000;
constexpr int kLoks = 500;

QString guid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Fills all three tables inside one transaction that is committed only after the last insert;
// every route gets a comment.
void fuelleDatenbank(Database& con)
{
    Transaction transaction(con);
    QStringList routen;
    for (int r = 0; r < kRouten; ++r) {
        routen << guid();
        con.execute(QStringLiteral("INSERT INTO TblRouten (RoutenNummer, RoutenName, Komentar, LetzteAenderung) "
                                   "VALUES (:Nr, 'Strecke', 'Notiz', '2024-01-01 10:00:00')"),
            { { QStringLiteral("Nr"), routen.last() } });
    }
    for (int i = 0; i < kAufgaben; ++i) {
        // kAufgaben / kGesichert is 5, so i = 0, 5, 10, … are the marked scenarios: 2,000 of the
        // 10,000 get a comment and a change stamp, the rest empty strings for both.
        const bool gesichert = i % (kAufgaben / kGesichert) == 0;
        // The id is the route's id followed by a second one, and the routes are used in turn (i %
        // 300), so routes 0 to 99 hold 34 scenarios and the rest 33, each with a 600-character
        // description.
        con.execute(QStringLiteral("INSERT INTO TblAufgaben (id, RoutenNummer, ScenarioName, Beschreibung, Komentar, "
                                   "InFahrplan, DatensatzAktualisiert) VALUES (:id, :Nr, 'Aufgabe', :Text, :Komentar, "
                                   "'1', :Stempel)"),
            { { QStringLiteral("id"), routen[i % kRouten] + guid() }, { QStringLiteral("Nr"), routen[i % kRouten] },
                { QStringLiteral("Text"), QString(600, QLatin1Char('b')) },
                { QStringLiteral("Komentar"), gesichert ? QStringLiteral("Meine Notiz") : QString() },
                { QStringLiteral("Stempel"), gesichert ? QStringLiteral("2024-01-01 10:00:00") : QString() } });
    }
    for (int l = 0; l < kLoks; ++l) {
        con.execute(QStringLiteral("INSERT INTO TblLoks (Lok, LokInformation, LastUpdate) VALUES (:Lok, 'Info', "
                                   "'05.03.2024 14:00:00')"),
            { { QStringLiteral("Lok"), QStringLiteral("Lok %1").arg(l) } });
    }
    transaction.commit();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BenchProgramm umgebung;
    const QString& folder = umgebung.programFolder;
    Database& con = umgebung.con;
    fuelleDatenbank(con);

    ScriptedDialogs dialogs;
    QElapsedTimer timer;
    // Each call gets its own Yes queued just before it, so the backup and the restore both find an
    // answer waiting.
    dialogs.answer(DialogAnswer::Yes);
    timer.start();
    const bool gesichert = BackupSichern(con, folder, dialogs) == SicherungsErgebnis::Erledigt;
    const qint64 sichern = timer.elapsed();
    dialogs.answer(DialogAnswer::Yes);
    timer.restart();
    const bool wiederhergestellt = Wiederherstellen(con, folder, dialogs) == SicherungsErgebnis::Erledigt;
    const qint64 wiederherstellen = timer.elapsed();
    std::printf("backup of %d scenarios: %lld ms\nrestore: %lld ms\n", kGesichert, static_cast<long long>(sichern),
        static_cast<long long>(wiederherstellen));
    // The exit status is 0 only when both the backup and the restore reported Erledigt, so a
    // failed step shows to a calling script despite the printed times.
    return gesichert && wiederhergestellt ? 0 : 1;
}
