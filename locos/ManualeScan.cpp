#include "locos/ManualeScan.h"

#include "common/Cp1252Names.h"
#include "common/ErrorLog.h"
#include "common/FileEntry.h"
#include "common/LoggedMessages.h"
#include "common/Stamps.h"
#include "content/NativePathText.h"
#include "content/PathResolver.h"
#include "locos/LokDateien.h"
#include "store/Database.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <filesystem>
#include <optional>

namespace {

void sammle(const std::filesystem::path& ordner, const QString& ordnerText, QStringList& dateien)
{
    std::vector<std::pair<std::filesystem::path, QString>> unterordner;
    std::error_code fehler;
    std::vector<ListedEntry> eintraege;
    entriesInFolder(ordner, eintraege, fehler); // a folder that cannot be listed holds no manuals
    for (const ListedEntry& eintrag : eintraege) {
        const QString name = nativeFileName(eintrag.name);
        // A link to a folder could lead back up the tree; the manuals are real folders.
        if (eintrag.link && eintrag.folder)
            continue;
        if (eintrag.folder)
            unterordner.emplace_back(ordner / eintrag.name, ordnerText + name + QLatin1Char('\\'));
        else if (name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
            dateien << ordnerText + name;
    }
    for (const auto& [pfad, text] : unterordner)
        sammle(pfad, text, dateien);
}

QString paarSchluessel(const QString& pfad, const QString& dateiname)
{
    return pfad + QChar(0) + dateiname;
}

} // namespace

namespace ManualeScan {

QStringList sammlePdfDateien(const QString& startOrdner)
{
    QStringList dateien;
    const QString real = resolvePath(startOrdner);
    if (!QFileInfo(real).isDir())
        return dateien;
    QString text = startOrdner;
    if (!text.endsWith(QLatin1Char('\\')) && !text.endsWith(QLatin1Char('/')))
        text += QLatin1Char('\\');
    sammle(std::filesystem::path(real.toStdU16String()), text, dateien);
    return dateien;
}

bool inSprachordner(const QString& pfadText)
{
    static const QStringList sprachen { QStringLiteral("\\CN\\"), QStringLiteral("\\ES\\"), QStringLiteral("\\FR\\"),
        QStringLiteral("\\IT\\"), QStringLiteral("\\NL\\"), QStringLiteral("\\PL\\"), QStringLiteral("\\RU\\"),
        QStringLiteral("\\EN\\") };
    for (const QString& sprache : sprachen) {
        if (pfadText.contains(sprache, Qt::CaseSensitive))
            return true;
    }
    return false;
}

Teile teile(const QString& pfadText)
{
    const qsizetype schnitt = pfadText.lastIndexOf(QLatin1Char('\\'));
    return { pfadText.left(schnitt + 1), pfadText.mid(schnitt + 1) };
}

Ergebnis aktualisiere(Database& con, const QString& programFolder, const QString& rwVerzeichnis,
    const std::function<void(int)>& fortschritt)
{
    const QStringList dateien = sammlePdfDateien(LokDateien::manualOrdner(rwVerzeichnis));
    Ergebnis ergebnis;
    ergebnis.gesammelt = int(dateien.size());

    // The catalogue may hold tens of thousands of files: its pairs are read once, not per file.
    QSet<QString> bekannt;
    {
        SqlQuery query = con.query(QStringLiteral("Select Pfad, Dateiname FROM TblManuals"));
        while (query.next())
            bekannt.insert(paarSchluessel(query.value(0), query.value(1)));
    }

    const int schrittweite = ergebnis.gesammelt / 100;
    int zaehler = 0;
    const QString stempel = regionalStampNow();
    // One transaction for the run: a commit per file would take minutes on a large folder.
    Transaction transaktion(con);
    std::optional<QSet<QString>> schonImLog; // read when the first file is passed over
    for (const QString& datei : dateien) {
        if (inSprachordner(datei))
            continue;
        // Stored with "?" in place of the character, the name would match no file and be added anew
        // on every run.
        if (!storableInCp1252(datei)) {
            // The file stays passed over on every run until it is renamed: the log names it once.
            const QString zeile = QStringLiteral("Anleitung ") + loggableName(datei)
                + QStringLiteral(" übergangen: Der Name enthält Zeichen, die die Datenbank nicht speichern kann");
            if (!schonImLog)
                schonImLog = loggedMessages(programFolder);
            if (!schonImLog->contains(zeile)) {
                SchreibeFehlerLog(programFolder, zeile);
                schonImLog->insert(zeile);
            }
            continue;
        }
        const Teile t = teile(datei);
        if (!bekannt.contains(paarSchluessel(t.pfad, t.dateiname))) {
            con.execute(QStringLiteral("INSERT OR IGNORE INTO TblManuals (Pfad, Dateiname, Anzeige, "
                                       "LetzteAktualisierung) values (:Pfad, :Dateiname, :Anzeige, "
                                       ":LetzteAktualisierung)"),
                {
                    { QStringLiteral("Pfad"), t.pfad },
                    { QStringLiteral("Dateiname"), t.dateiname },
                    { QStringLiteral("Anzeige"), t.dateiname },
                    { QStringLiteral("LetzteAktualisierung"), stempel },
                });
            bekannt.insert(paarSchluessel(t.pfad, t.dateiname));
            ++ergebnis.neu;
        }
        if (zaehler == schrittweite) {
            if (fortschritt)
                fortschritt(1);
            zaehler = 0;
        } else {
            ++zaehler;
        }
    }
    transaktion.commit();
    if (fortschritt)
        fortschritt(100);
    return ergebnis;
}

} // namespace ManualeScan
