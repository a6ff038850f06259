/*
 * Builds the texts of the statistics window from counts and sums over TblAufgaben, TblLoks,
 * TblRouten and TblBackupDatum. Without any route only keineRouten is set and all texts stay
 * empty. Otherwise every query runs first; the texts are then put together, with minute sums split
 * into hours and minutes.
 */
#include "app/Statistik.h"

#include "common/Stamps.h"
#include "store/Database.h"
#include "store/StockTables.h"

#include <QCoreApplication>
#include <cmath>

namespace {

// A minute sum as whole minutes; an empty sum counts as 0.
qint64 minuten(const QString& sum)
{
    return qint64(std::floor(sum.toDouble()));
}

QString zahl(qint64 value)
{
    return QString::number(value);
}

} // namespace

StatistikTexte berechneStatistik(Database& con)
{
    StatistikTexte t;
    const int routen = con.count(QStringLiteral("SELECT COUNT(*) FROM TblRouten"));
    if (routen == 0) {
        t.keineRouten = true;
        return t;
    }
    const int aufgaben = con.count(QStringLiteral("SELECT COUNT(*) FROM TblAufgaben WHERE NieWieder = '0'"));
    const int loks = con.count(QStringLiteral("SELECT COUNT(*) FROM TblLoks WHERE Deleted = '0'"));
    int neueRouten = 0;
    {
        // GROUP BY returns one row for each RoutenNummer that has new scenarios, so counting rows
        // counts routes: new scenarios on routes 3, 3 and 7 give 2.
        SqlQuery q = con.query(
            QStringLiteral("Select COUNT(RoutenNummer) FROM TblAufgaben WHERE neu='1' GROUP BY RoutenNummer"));
        while (q.next())
            ++neueRouten;
    }
    const int neu = con.count(QStringLiteral("SELECT COUNT(*) FROM TblAufgaben WHERE neu='1'"));
    const int fahrplan = con.count(QStringLiteral("SELECT COUNT(*) FROM TblAufgaben WHERE InFahrplan='1'"));
    const QString abgeschlossen
        = con.scalar(QStringLiteral("SELECT COUNT(*) FROM TblAufgaben WHERE AufgabeAbgeschlossen='1'"));
    const QString fahrplanMinuten = con.scalar(
        QStringLiteral("SELECT Sum(TblAufgaben.Aufgabendauer) As Minuten FROM TblAufgaben WHERE InFahrplan='1'"));
    const QString abgeschlossenMinuten = con.scalar(QStringLiteral(
        "SELECT Sum(TblAufgaben.Aufgabendauer) AS Minuten FROM TblAufgaben WHERE AufgabeAbgeschlossen = '1'"));
    const QString letzteAnlage = con.scalar(QStringLiteral("SELECT MAX(DatensatzAngelegt) FROM TblAufgaben"));
    const int vorgemerkt = con.count(QStringLiteral("SELECT COUNT(*) FROM TblAufgaben WHERE Vorgemerkt='1'"));
    const QString letzteFahrt
        = con.scalar(QStringLiteral("SELECT ZuletztGefahren FROM TblAufgaben ORDER BY ZuletztGefahren DESC LIMIT 1;"));
    const QString backup = con.scalar(QStringLiteral("SELECT BackupDatum FROM TblBackupDatum;"));

    // A sum of 125 minutes is shown below as 2 hours and 5 minutes (125 / 60 and 125 % 60).
    const qint64 fm = minuten(fahrplanMinuten);
    const qint64 cm = minuten(abgeschlossenMinuten);
    t.label14 = QCoreApplication::translate("Statistik", "Letztes Backup: %1").arg(AnzeigeDatumOhneZeit(backup));
    t.label1 = QCoreApplication::translate("Statistik", "Aktuell werden %1 Strecken und %2 Aufgaben verwaltet !")
                   .arg(zahl(routen), zahl(aufgaben));
    // One line more when the last check found scenarios that lack rolling stock.
    if (const int fehlend = countScenariosMissingStock(con); fehlend > 0) {
        const QString zeile = fehlend == 1
            ? QCoreApplication::translate("Statistik", "%1 Aufgabe mit fehlenden Fahrzeugen")
            : QCoreApplication::translate("Statistik", "%1 Aufgaben mit fehlenden Fahrzeugen");
        t.label1 += QStringLiteral("\r\n") + zeile.arg(zahl(fehlend));
    }
    // Two counts, each with its own plural form.
    t.label2 = QCoreApplication::translate("Statistik", "Es ist/sind %n Routen \r\n", nullptr, neueRouten)
        + QCoreApplication::translate("Statistik", "mit %n Aufgaben \r\n neu in der Datenbank.", nullptr, neu);
    // An empty sum text stands for no scenario in the timetable, so the count and duration are
    // replaced by a fixed sentence.
    if (!fahrplanMinuten.isEmpty()) {
        t.label3 = QCoreApplication::translate(
            "Statistik", "Aufgaben im Fahrplan:\r\n%1\r\nGesamtfahrzeit:\r\n%2 Stunden\r\n%3 Minuten")
                       .arg(zahl(fahrplan), zahl(fm / 60), zahl(fm % 60));
    } else {
        t.label3
            = QCoreApplication::translate("Statistik", "Es befinden \r\nsich noch keine \r\n Aufgaben im Fahrplan");
    }
    // Compared as text, since scalar returns the count as a string.
    if (abgeschlossen != QLatin1String("0")) {
        t.label4 = QCoreApplication::translate(
            "Statistik", "Aufgaben abgeschlossen:\r\n%1\r\nGesamtfahrzeit:\r\n%2 Stunden\r\n%3 Minuten")
                       .arg(abgeschlossen, zahl(cm / 60), zahl(cm % 60));
    } else {
        t.label4 = QCoreApplication::translate("Statistik", "Du bist \r\nnoch keine\r\nAufgabe gefahren.");
    }
    t.label5 = AnzeigeDatum(letzteAnlage);
    t.label6 = QCoreApplication::translate(
        "Statistik", "Es ist/sind %n\r\nAufgabe(n) zur\r\nBearbeitung vorgemerkt.", nullptr, vorgemerkt);
    t.label7 = QCoreApplication::translate("Statistik", "Es befinden sich %n Loks\r\nim Lokschuppen.", nullptr, loks);
    t.label11
        = QCoreApplication::translate("Statistik", "Die letzte Fahrt war am\r\n%1").arg(AnzeigeDatum(letzteFahrt));
    // Whole hours only, the same values as the hours in label3 and label4.
    const int fahrplanStunden = int(fm / 60);
    const int abgeschlossenStunden = int(cm / 60);
    t.hint3 = QCoreApplication::translate("Statistik", "%n Stunden", nullptr, fahrplanStunden);
    t.hint4 = QCoreApplication::translate("Statistik", "%n Stunden", nullptr, abgeschlossenStunden);
    return t;
}
