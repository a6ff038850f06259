#include "store/Backup.h"

#include "common/Dialogs.h"
#include "common/SafeCopy.h"
#include "common/Stamps.h"
#include "store/Database.h"
#include "store/PlayerFile.h"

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
    QString zaehlen; // how many they are
    QString schluessel;
    QStringList spalten; // without the key
};

const Tabelle& aufgaben()
{
    static const Tabelle t { QStringLiteral("TblAufgaben"), QStringLiteral("TblAufgabenBackup"),
        QStringLiteral("select * from TblAufgaben WHERE DatensatzAktualisiert <> ''"),
        QStringLiteral("SELECT COUNT(*) FROM TblAufgaben WHERE DatensatzAktualisiert <> ''"), QStringLiteral("id"),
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
        QStringLiteral("select * from TblLoks WHERE LastUpdate <> ''"),
        QStringLiteral("SELECT COUNT(*) FROM TblLoks WHERE LastUpdate <> ''"), QStringLiteral("Lok"),
        { QStringLiteral("LokInformation"), QStringLiteral("LokHandhabung"), QStringLiteral("Komentar"),
            QStringLiteral("Deleted"), QStringLiteral("LokPDF"), QStringLiteral("UserPDF"),
            QStringLiteral("LastUpdate") } };
    return t;
}

const Tabelle& routen()
{
    static const Tabelle t { QStringLiteral("TblRouten"), QStringLiteral("TblRoutenBackup"),
        QStringLiteral("select * from TblRouten WHERE LetzteAenderung <> ''"),
        QStringLiteral("SELECT COUNT(*) FROM TblRouten WHERE LetzteAenderung <> ''"), QStringLiteral("RoutenNummer"),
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

// A name beside the file that nothing holds yet: "FKD_Backup.s3db" with the addition "vorher" becomes
// "FKD_Backup (vorher).s3db", and "FKD_Backup (vorher 2).s3db" when that name is taken.
QString freierNameDaneben(const QString& datei, const QString& zusatz)
{
    const QFileInfo info(datei);
    const QString basis = info.completeBaseName() + QStringLiteral(" (") + zusatz;
    QString ziel = info.dir().filePath(basis + QStringLiteral(").") + info.suffix());
    for (int nummer = 2; QFileInfo::exists(ziel); ++nummer)
        ziel = info.dir().filePath(basis + QStringLiteral(" %1).").arg(nummer) + info.suffix());
    return ziel;
}

// Opens the backup file and creates the tables it lacks. Whether it held any; raises DatabaseError
// when SQLite cannot read the file. Closes the file again, also on an error.
bool bereiteVor(const QString& datei)
{
    Database conBackup;
    conBackup.open(datei);
    const QStringList tabellen = backupTableStatements();
    return createMissingTables(conBackup, tabellen) < tabellen.size();
}

// How many rows carry the player's entries, per table: those of FKD.s3db now, or those of a backup.
struct Umfang
{
    int aufgaben = 0;
    int loks = 0;
    int routen = 0;
    int summe() const { return aufgaben + loks + routen; }
};

Umfang umfangJetzt(Database& con)
{
    return { con.count(aufgaben().zaehlen), con.count(loks().zaehlen), con.count(routen().zaehlen) };
}

Umfang umfangDerSicherung(const QString& datei)
{
    Database conBackup;
    conBackup.open(datei);
    auto zeilen = [&](const Tabelle& t) {
        return conBackup.count(QStringLiteral("SELECT COUNT(*) FROM ") + t.backup);
    };
    return { zeilen(aufgaben()), zeilen(loks()), zeilen(routen()) };
}

// The stored backup date as "05.03.2024 14:07:09", empty when there is none.
QString letzteSicherung(Database& con)
{
    const QString datum = con.scalar(QStringLiteral("SELECT BackupDatum FROM TblBackupDatum"));
    if (datum.isEmpty())
        return {};
    return AnzeigeDatumOhneZeit(datum) + QLatin1Char(' ') + datum.mid(11, 8);
}

// `datum`: the previous backup's moment as the question named it, empty when there is none.
QString fehlerBeimSichern(const QString& datum)
{
    if (datum.isEmpty())
        return QCoreApplication::translate(
            "Backup", "Die Daten konnten nicht gesichert werden; eine frühere Sicherung gibt es nicht.\r\n");
    return QCoreApplication::translate("Backup",
        "Die Daten konnten nicht gesichert werden, die letzte Sicherung vom %1 bleibt "
        "unverändert.\r\n")
        .arg(datum);
}

// What replaces what: the entries now, those of the backup with its date (empty: there is none),
// and the name the backup is kept under first (empty: it is not kept).
QString frageVorDemSichern(const Umfang& jetzt, const Umfang& bisher, const QString& datum, const QString& kopie)
{
    QString frage = QCoreApplication::translate(
        "Backup", "Gesichert werden jetzt %1 Aufgabe(n), %2 Lok(s) und %3 Route(n) mit eigenen Daten.\r\n")
                        .arg(jetzt.aufgaben)
                        .arg(jetzt.loks)
                        .arg(jetzt.routen);
    if (datum.isEmpty()) {
        frage += QCoreApplication::translate("Backup", "Eine frühere Sicherung gibt es nicht.\r\n");
    } else {
        frage += QCoreApplication::translate(
            "Backup", "Sie ersetzen die Sicherung vom %1 mit %2 Aufgabe(n), %3 Lok(s) und %4 Route(n).\r\n")
                     .arg(datum)
                     .arg(bisher.aufgaben)
                     .arg(bisher.loks)
                     .arg(bisher.routen);
    }
    if (!kopie.isEmpty()) {
        frage += QCoreApplication::translate("Backup",
            "Das sind viel weniger Einträge: die bisherige Sicherung wird vorher als \"%1\" daneben "
            "aufbewahrt.\r\n")
                     .arg(QFileInfo(kopie).fileName());
    }
    frage += QCoreApplication::translate("Backup", "Wirklich?");
    return frage;
}

} // namespace

bool istDatenbankDatei(const QString& datei)
{
    QFile file(datei);
    if (file.size() == 0)
        return true;
    if (!file.open(QIODevice::ReadOnly))
        throw FkError(QCoreApplication::translate("Backup", "Die Datei %1 kann nicht gelesen werden: %2")
                          .arg(QDir::toNativeSeparators(datei), file.errorString()));
    static const QByteArray kopf("SQLite format 3", 16); // with its closing zero byte
    return file.read(kopf.size()) == kopf;
}

QString legeDateiBeiseite(const QString& datei)
{
    const QString ziel = freierNameDaneben(
        datei, QStringLiteral("defekt ") + currentMoment().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")));
    QFile file(datei);
    if (!file.rename(ziel)) {
        throw FkError(QCoreApplication::translate("Backup", "Die unbrauchbare Datei %1 kann nicht umbenannt werden: %2")
                          .arg(QDir::toNativeSeparators(datei), file.errorString()));
    }
    const QString journal = datei + QStringLiteral("-journal");
    if (QFileInfo::exists(journal))
        QFile::rename(journal, ziel + QStringLiteral("-journal"));
    return ziel;
}

QString backupDateiIn(const QString& programFolder)
{
    return programFolder + QStringLiteral("FKD_Backup.s3db");
}

bool stelleBackupDateiBereit(Database& con, const QString& programFolder, Dialogs& dialogs)
{
    const QString datei = backupDateiIn(programFolder);
    const QString real = resolvePath(datei);
    bool vorhanden = false;
    if (QFileInfo::exists(real) && !istDatenbankDatei(real)) {
        const QString beiseite = legeDateiBeiseite(real);
        dialogs.warning(QCoreApplication::translate("Backup",
            "Die Sicherungsdatei %1 ist keine Datenbank. Sie wurde in %2 umbenannt, und "
            "eine neue, leere Sicherungsdatei wurde angelegt.")
                            .arg(QDir::toNativeSeparators(real), QDir::toNativeSeparators(beiseite)));
        vorhanden = bereiteVor(datei);
    } else {
        try {
            vorhanden = bereiteVor(datei);
        } catch (const DatabaseError& e) {
            // Damaged behind a sound header (cut short, pages of zeros): SQLite reads nothing of it,
            // so it would fail every start and every backup. Kept aside for whoever can still use it.
            if (!QFileInfo::exists(real))
                throw;
            const QString beiseite = legeDateiBeiseite(real);
            dialogs.warning(QCoreApplication::translate("Backup",
                "Die Sicherungsdatei %1 ist beschädigt (%2). Sie wurde in %3 umbenannt, und "
                "eine neue, leere Sicherungsdatei wurde angelegt.")
                                .arg(QDir::toNativeSeparators(real), e.message(), QDir::toNativeSeparators(beiseite)));
            vorhanden = bereiteVor(datei);
        }
    }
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

    // The question says what replaces what, so that an empty set after a rebuild does not silently
    // replace the only copy of the player's entries.
    const QString real = resolvePath(backupDateiIn(programFolder));
    Umfang jetzt;
    Umfang bisher;
    QString datum;
    try {
        stelleBackupDateiBereit(con, programFolder, dialogs);
        jetzt = umfangJetzt(con);
        bisher = umfangDerSicherung(backupDateiIn(programFolder));
        datum = letzteSicherung(con);
        // A rebuilt FKD.s3db has lost the date; the file's own moment is the best left.
        if (datum.isEmpty() && bisher.summe() > 0)
            datum = QFileInfo(real).lastModified().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    } catch (const std::exception& e) {
        dialogs.error(fehlerText(e));
        return SicherungsErgebnis::Fehlgeschlagen;
    }
    // Much smaller: less than half of the backup's rows.
    const bool aufbewahren = jetzt.summe() * 2 < bisher.summe();
    const QString kopie = aufbewahren ? freierNameDaneben(real, QStringLiteral("vorher")) : QString();
    if (dialogs.FrageDialog(QCoreApplication::translate("Backup", "Daten Sichern"),
            frageVorDemSichern(jetzt, bisher, datum, kopie), DialogKind::Warning, DialogButtons::YesNo,
            CaptionSet::jaNein())
        == DialogAnswer::No)
        return SicherungsErgebnis::Abgelehnt;

    if (aufbewahren) {
        const QString fehler = copyFileSafely(real, kopie);
        if (!fehler.isEmpty()) {
            dialogs.error(fehlerBeimSichern(datum) + fehler);
            return SicherungsErgebnis::Fehlgeschlagen;
        }
    }

    // The previous backup goes only together with the new one's last row.
    try {
        Database conBackup;
        conBackup.open(backupDateiIn(programFolder));
        Transaction transaktion(conBackup);
        sichere(con, conBackup, aufgaben());
        sichere(con, conBackup, loks());
        sichere(con, conBackup, routen());
        transaktion.commit();
    } catch (const std::exception& e) {
        dialogs.error(fehlerBeimSichern(datum) + fehlerText(e));
        return SicherungsErgebnis::Fehlgeschlagen;
    }

    // The player file is copied whole: it is small, and a copy keeps every table it will ever hold.
    // Without one (no rule yet) there is nothing to keep, and an older copy stays as it was.
    const QString spieler = resolvePath(PlayerFile::fileIn(programFolder));
    if (QFileInfo::exists(spieler)) {
        const QString fehler = copyFileSafely(spieler, resolvePath(PlayerFile::backupFileIn(programFolder)));
        if (!fehler.isEmpty()) {
            dialogs.error(QCoreApplication::translate(
                              "Backup", "Die Daten sind gesichert, die eigenen Einträge (Tauschregeln) nicht.\r\n")
                + fehler);
            return SicherungsErgebnis::Fehlgeschlagen;
        }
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

    QString gesichert = QCoreApplication::translate("Backup", "Daten gesichert");
    if (aufbewahren) {
        gesichert += QStringLiteral("\r\n")
            + QCoreApplication::translate("Backup", "Die bisherige Sicherung liegt als %1 daneben.")
                  .arg(QDir::toNativeSeparators(kopie));
    }
    dialogs.information(gesichert);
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
    const QString spielerKopie = resolvePath(PlayerFile::backupFileIn(programFolder));
    if (QFileInfo::exists(spielerKopie)) {
        const QString fehler = copyFileSafely(spielerKopie, resolvePath(PlayerFile::fileIn(programFolder)));
        if (!fehler.isEmpty()) {
            dialogs.error(QCoreApplication::translate("Backup",
                              "Die Daten sind wiederhergestellt, die eigenen Einträge (Tauschregeln) nicht.\r\n")
                + fehler);
            return SicherungsErgebnis::Fehlgeschlagen;
        }
    }
    dialogs.information(QCoreApplication::translate("Backup", "Daten sind wiederhergestellt"));
    return SicherungsErgebnis::Erledigt;
}
