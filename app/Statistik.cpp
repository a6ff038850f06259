#include "app/Statistik.h"

#include "common/Stamps.h"
#include "store/Database.h"
#include "store/StockTables.h"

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

    const qint64 fm = minuten(fahrplanMinuten);
    const qint64 cm = minuten(abgeschlossenMinuten);
    const QString nl = QStringLiteral("\r\n");

    t.label14 = QStringLiteral("Letztes Backup: ") + AnzeigeDatumOhneZeit(backup);
    t.label1 = QStringLiteral("Aktuell werden ") + zahl(routen) + QStringLiteral(" Strecken und ") + zahl(aufgaben)
        + QStringLiteral(" Aufgaben verwaltet !");
    // One line more when the last check found scenarios that lack rolling stock.
    if (const int fehlend = countScenariosMissingStock(con); fehlend > 0) {
        t.label1 += nl + zahl(fehlend)
            + (fehlend == 1 ? QStringLiteral(" Aufgabe mit fehlenden Fahrzeugen")
                            : QStringLiteral(" Aufgaben mit fehlenden Fahrzeugen"));
    }
    t.label2 = QStringLiteral("Es ist/sind ") + zahl(neueRouten) + QStringLiteral(" Routen ") + nl
        + QStringLiteral("mit ") + zahl(neu) + QStringLiteral(" Aufgaben ") + nl
        + QStringLiteral(" neu in der Datenbank.");
    if (!fahrplanMinuten.isEmpty()) {
        t.label3 = QStringLiteral("Aufgaben im Fahrplan:\r\n") + zahl(fahrplan) + nl + QStringLiteral("Gesamtfahrzeit:")
            + nl + zahl(fm / 60) + QStringLiteral(" Stunden") + nl + zahl(fm % 60) + QStringLiteral(" Minuten");
    } else {
        t.label3 = QStringLiteral("Es befinden \r\nsich noch keine \r\n Aufgaben im Fahrplan");
    }
    if (abgeschlossen != QLatin1String("0")) {
        t.label4 = QStringLiteral("Aufgaben abgeschlossen:\r\n") + abgeschlossen + nl
            + QStringLiteral("Gesamtfahrzeit:") + nl + zahl(cm / 60) + QStringLiteral(" Stunden") + nl + zahl(cm % 60)
            + QStringLiteral(" Minuten");
    } else {
        t.label4 = QStringLiteral("Du bist \r\nnoch keine\r\nAufgabe gefahren.");
    }
    t.label5 = AnzeigeDatum(letzteAnlage);
    t.label6 = QStringLiteral("Es ist/sind ") + zahl(vorgemerkt) + nl + QStringLiteral("Aufgabe(n) zur") + nl
        + QStringLiteral("Bearbeitung vorgemerkt.");
    t.label7 = QStringLiteral("Es befinden sich ") + zahl(loks) + QStringLiteral(" Loks") + nl
        + QStringLiteral("im Lokschuppen.");
    t.label11 = QStringLiteral("Die letzte Fahrt war am\r\n") + AnzeigeDatum(letzteFahrt);
    t.hint3 = zahl(fm / 60) + QStringLiteral(" Stunden");
    t.hint4 = zahl(cm / 60) + QStringLiteral(" Stunden");
    return t;
}
