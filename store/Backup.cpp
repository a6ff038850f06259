#include "store/Backup.h"

#include "common/Dialogs.h"
#include "common/Stamps.h"
#include "store/Database.h"

#include "content/PathResolver.h"
#include "store/Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include <QCoreApplication>

namespace {

// One table of the player's entries: which rows carry them, which columns travel, and the key by
// which the restore finds the row again.
struct Tabelle
{
    QString haupt;
    QString backup;
    QString auswahl; // the rows of the main table that carry the player's entries
    QString schluessel;
    QStringList spalten; // without the key
};

const Tabelle& aufgaben()
{
    static const Tabelle t { QStringLiteral("TblAufgaben"), QStringLiteral("TblAufgabenBackup"),
        QStringLiteral("select * from TblAufgaben WHERE DatensatzAktualisiert <> ''"), QStringLiteral("id"),
        { QStringLiteral("InFahrplan"), QStringLiteral("InFahrplanAufgenommen"), QStringLiteral("ZuletztGefahren"),
            QStringLiteral("AufgabeAbgeschlossen"), QStringLiteral("NochEinmal"), QStringLiteral("NieWieder"),
            QStringLiteral("Vorgemerkt"), QStringLiteral("Komentar"), QStringLiteral("Bewertung"),
            QStringLiteral("AufgAbgDatum"), QStringLiteral("VorgemerktDatum"), QStringLiteral("DatensatzAktualisiert"),
            QStringLiteral("Gespeichert") } };
    return t;
}

const Tabelle& loks()
{
    static const Tabelle t { QStringLiteral("TblLoks"), QStringLiteral("TblLoksBackup"),
        QStringLiteral("select * from TblLoks WHERE LastUpdate <> ''"), QStringLiteral("Lok"),
        { QStringLiteral("LokInformation"), QStringLiteral("LokHandhabung"), QStringLiteral("Komentar"),
            QStringLiteral("Deleted"), QStringLiteral("LokPDF"), QStringLiteral("UserPDF"),
            QStringLiteral("LastUpdate") } };
    return t;
}

const Tabelle& routen()
{
    static const Tabelle t { QStringLiteral("TblRouten"), QStringLiteral("TblRoutenBackup"),
        QStringLiteral("select * from TblRouten WHERE LetzteAenderung <> ''"), QStringLiteral("RoutenNummer"),
        { QStringLiteral("Komentar"), QStringLiteral("LetzteAenderung") } };
    return t;
}

// Every value travels as text: a NULL column is read as an empty text and written as one.
SqlParams werteDer(const SqlQuery& zeile, const Tabelle& t)
{
    SqlParams werte { { t.schluessel, zeile.value(t.schluessel) } };
    for (const QString& spalte : t.spalten)
        werte.append({ spalte, zeile.value(spalte) });
    return werte;
}

void sichere(Database& con, Database& conBackup, const Tabelle& t)
{
    const QStringList alle = QStringList { t.schluessel } + t.spalten;
    QStringList platzhalter;
    for (const QString& spalte : alle)
        platzhalter << QLatin1Char(':') + spalte;
    const QString einfuegen = QStringLiteral("INSERT INTO ") + t.backup + QStringLiteral(" (")
        + alle.join(QLatin1Char(',')) + QStringLiteral(") values (") + platzhalter.join(QLatin1Char(','))
        + QLatin1Char(')');

    conBackup.execute(QStringLiteral("DELETE FROM ") + t.backup);
    SqlQuery zeile = con.query(t.auswahl);
    while (zeile.next())
        conBackup.execute(einfuegen, werteDer(zeile, t));
}

QString zuweisungenDer(const Tabelle& t)
{
    QStringList zuweisungen;
    for (const QString& spalte : t.spalten)
        zuweisungen << spalte + QStringLiteral("=:") + spalte;
    return QStringLiteral("update ") + t.haupt + QStringLiteral(" set ") + zuweisungen.join(QLatin1Char(','));
}

// A saved row whose key is gone after a rebuild updates nothing.
void stelleWiederHer(Database& con, Database& conBackup, const Tabelle& t)
{
    const QString aendern
        = zuweisungenDer(t) + QStringLiteral(" where ") + t.schluessel + QStringLiteral("=:") + t.schluessel;
    SqlQuery zeile = conBackup.query(QStringLiteral("select * from ") + t.backup);
    while (zeile.next())
        con.execute(aendern, werteDer(zeile, t));
}

// The same for a table without an index on its key: an update by key would read the whole table
// for every saved row (seconds for a large collection), so the table is read once and every row
// whose key was saved is updated by its row number.
void stelleWiederHerOhneIndex(Database& con, Database& conBackup, const Tabelle& t)
{
    QHash<QString, SqlParams> gesichert;
    {
        SqlQuery zeile = conBackup.query(QStringLiteral("select * from ") + t.backup);
        while (zeile.next()) {
            SqlParams werte = werteDer(zeile, t);
            const QString schluessel = *werte.takeFirst().value;
            gesichert.insert(schluessel, werte);
        }
    }
    QList<QPair<QString, QString>> treffer; // row number, key
    {
        SqlQuery zeile = con.query(QStringLiteral("select rowid, ") + t.schluessel + QStringLiteral(" from ") + t.haupt
            + QStringLiteral(" where ") + t.schluessel + QStringLiteral(" is not null"));
        while (zeile.next()) {
            if (gesichert.contains(zeile.value(1)))
                treffer.append({ zeile.value(0), zeile.value(1) });
        }
    }
    const QString aendern = zuweisungenDer(t) + QStringLiteral(" where rowid=:Zeilennummer");
    for (const auto& [zeilennummer, schluessel] : std::as_const(treffer)) {
        SqlParams werte = gesichert.value(schluessel);
        werte.append({ QStringLiteral("Zeilennummer"), zeilennummer });
        con.execute(aendern, werte);
    }
}

QString fehlerText(const std::exception& e)
{
    if (const auto* fk = dynamic_cast<const FkError*>(&e))
        return fk->message();
    return QString::fromLocal8Bit(e.what());
}

// An empty file is an empty database to SQLite; anything else must begin with its header.
bool istDatenbank(const QString& datei)
{
    QFile file(datei);
    if (file.size() == 0)
        return true;
    if (!file.open(QIODevice::ReadOnly))
        throw FkError(QCoreApplication::translate("Backup", "Die Sicherungsdatei %1 kann nicht gelesen werden: %2")
                          .arg(QDir::toNativeSeparators(datei), file.errorString()));
    static const QByteArray kopf("SQLite format 3", 16); // with its closing zero byte
    return file.read(kopf.size()) == kopf;
}

// "FKD_Backup.s3db" becomes "FKD_Backup (defekt 2024-03-05 14-07-09).s3db", numbered when that
// name is taken. A journal beside it goes along: left behind, SQLite would play it into the new file.
QString legeBeiseite(const QString& datei)
{
    const QFileInfo info(datei);
    const QString basis = info.completeBaseName() + QStringLiteral(" (defekt ")
        + currentMoment().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    QString ziel = info.dir().filePath(basis + QStringLiteral(").") + info.suffix());
    for (int nummer = 2; QFileInfo::exists(ziel); ++nummer)
        ziel = info.dir().filePath(basis + QStringLiteral(" %1).").arg(nummer) + info.suffix());
    QFile file(datei);
    if (!file.rename(ziel)) {
        throw FkError(QCoreApplication::translate(
            "Backup", "Die Sicherungsdatei %1 ist keine Datenbank und kann nicht umbenannt werden: %2")
                          .arg(QDir::toNativeSeparators(datei), file.errorString()));
    }
    const QString journal = datei + QStringLiteral("-journal");
    if (QFileInfo::exists(journal))
        QFile::rename(journal, ziel + QStringLiteral("-journal"));
    return ziel;
}

// The stored backup date as "05.03.2024 14:07:09", empty when there is none.
QString letzteSicherung(Database& con)
{
    const QString datum = con.scalar(QStringLiteral("SELECT BackupDatum FROM TblBackupDatum"));
    if (datum.isEmpty())
        return {};
    return AnzeigeDatumOhneZeit(datum) + QLatin1Char(' ') + datum.mid(11, 8);
}

QString fehlerBeimSichern(Database& con)
{
    QString datum;
    try {
        datum = letzteSicherung(con);
    } catch (const std::exception&) {
        // The message is shown all the same, without the date.
    }
    if (datum.isEmpty())
        return QCoreApplication::translate(
            "Backup", "Die Daten konnten nicht gesichert werden; eine frühere Sicherung gibt es nicht.\r\n");
    return QCoreApplication::translate("Backup",
        "Die Daten konnten nicht gesichert werden, die letzte Sicherung vom %1 bleibt "
        "unverändert.\r\n")
        .arg(datum);
}

} // namespace

QString backupDateiIn(const QString& programFolder)
{
    return programFolder + QStringLiteral("FKD_Backup.s3db");
}

bool stelleBackupDateiBereit(Database& con, const QString& programFolder, Dialogs& dialogs)
{
    const QString datei = backupDateiIn(programFolder);
    const QString real = resolvePath(datei);
    if (QFileInfo::exists(real) && !istDatenbank(real)) {
        const QString beiseite = legeBeiseite(real);
        dialogs.warning(QCoreApplication::translate("Backup",
            "Die Sicherungsdatei %1 ist keine Datenbank. Sie wurde in %2 umbenannt, und "
            "eine neue, leere Sicherungsdatei wurde angelegt.")
                            .arg(QDir::toNativeSeparators(real), QDir::toNativeSeparators(beiseite)));
    }
    Database conBackup;
    conBackup.open(datei);
    const QStringList tabellen = backupTableStatements();
    const bool vorhanden = createMissingTables(conBackup, tabellen) < tabellen.size();
    conBackup.close();
    if (!vorhanden)
        con.execute(QStringLiteral("DELETE FROM TblBackupDatum"));
    return vorhanden;
}

SicherungsErgebnis BackupSichern(Database& con, const QString& programFolder, Dialogs& dialogs)
{
    try {
        if (con.count(QStringLiteral("SELECT COUNT(*) FROM TblAufgaben")) == 0) {
            dialogs.warning(QCoreApplication::translate("Backup", "Keine Daten vorhanden zum Sichern."));
            return SicherungsErgebnis::KeineDaten;
        }
    } catch (const std::exception& e) {
        dialogs.error(fehlerText(e));
        return SicherungsErgebnis::Fehlgeschlagen;
    }
    if (dialogs.FrageDialog(QCoreApplication::translate("Backup", "Daten Sichern"),
            QCoreApplication::translate("Backup", "Wirklich?"), DialogKind::Warning, DialogButtons::YesNo,
            CaptionSet::jaNein())
        == DialogAnswer::No)
        return SicherungsErgebnis::Abgelehnt;

    // The previous backup goes only together with the new one's last row.
    try {
        stelleBackupDateiBereit(con, programFolder, dialogs);
        Database conBackup;
        conBackup.open(backupDateiIn(programFolder));
        Transaction transaktion(conBackup);
        sichere(con, conBackup, aufgaben());
        sichere(con, conBackup, loks());
        sichere(con, conBackup, routen());
        transaktion.commit();
    } catch (const std::exception& e) {
        dialogs.error(fehlerBeimSichern(con) + fehlerText(e));
        return SicherungsErgebnis::Fehlgeschlagen;
    }

    // The date claims a backup only once it is stored.
    try {
        Transaction transaktion(con);
        con.execute(QStringLiteral("DELETE FROM TblBackupDatum"));
        con.execute(QStringLiteral("INSERT INTO TblBackupDatum (BackupDatum) values (:BackupDatum)"),
            { { QStringLiteral("BackupDatum"), stampNow() } });
        transaktion.commit();
    } catch (const std::exception& e) {
        dialogs.error(QCoreApplication::translate("Backup",
                          "Die Daten sind gesichert, das Datum der Sicherung konnte nicht eingetragen werden.\r\n")
            + fehlerText(e));
        return SicherungsErgebnis::Fehlgeschlagen;
    }

    dialogs.information(QCoreApplication::translate("Backup", "Daten gesichert"));
    return SicherungsErgebnis::Erledigt;
}

SicherungsErgebnis Wiederherstellen(Database& con, const QString& programFolder, Dialogs& dialogs)
{
    try {
        if (!stelleBackupDateiBereit(con, programFolder, dialogs)) {
            dialogs.information(
                QCoreApplication::translate("Backup", "Es gibt keine Sicherung, die wiederhergestellt werden könnte."));
            return SicherungsErgebnis::KeineDaten;
        }
    } catch (const std::exception& e) {
        dialogs.error(fehlerText(e));
        return SicherungsErgebnis::Fehlgeschlagen;
    }
    if (dialogs.FrageDialog(QCoreApplication::translate("Backup", "Daten wiederherstellen"),
            QCoreApplication::translate("Backup", "Wirklich?"), DialogKind::Warning, DialogButtons::YesNo,
            CaptionSet::jaNein())
        == DialogAnswer::No)
        return SicherungsErgebnis::Abgelehnt;

    try {
        Database conBackup;
        conBackup.open(backupDateiIn(programFolder));
        Transaction transaktion(con);
        stelleWiederHer(con, conBackup, routen());
        stelleWiederHer(con, conBackup, loks());
        stelleWiederHerOhneIndex(con, conBackup, aufgaben());
        transaktion.commit();
    } catch (const std::exception& e) {
        dialogs.error(QCoreApplication::translate(
                          "Backup", "Die Daten konnten nicht wiederhergestellt werden, es wurde nichts geändert.\r\n")
            + fehlerText(e));
        return SicherungsErgebnis::Fehlgeschlagen;
    }
    dialogs.information(QCoreApplication::translate("Backup", "Daten sind wiederhergestellt"));
    return SicherungsErgebnis::Erledigt;
}
