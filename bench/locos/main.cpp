// Times the loco shed on a large collection (2,000 locos, 10,000 scenarios): opening it, one
// search and showing one loco; and the manuals scan over 20,000 PDF files, first and second run.
// Runs offscreen; prints the median of several runs.

#include "BenchProgramm.h"
#include "common/AppContext.h"
#include "common/LocalTimeZone.h"
#include "common/testing/ScriptedDialogs.h"
#include "locos/ManualeScan.h"
#include "locos/ui/TFrmLokschuppen.h"
#include "store/Database.h"
#include "store/Settings.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

constexpr int kLoks = 2000;
constexpr int kAufgaben = 10000;
constexpr int kPdfs = 20000;
constexpr int kDurchlaeufe = 7;

QString lokName(int i)
{
    // Names are unique by their BR number; the Baureihe part repeats every 37 locos, e.g. i = 38
    // gives "BR 138 Baureihe 1".
    return QStringLiteral("BR %1 Baureihe %2").arg(100 + i).arg(i % 37);
}

void fuelleDatenbank(Database& con, const QString& rw)
{
    static const QStringList kategorien { "Elektrolok", "Diesellok", "Dampflok", "Triebwagen" };
    static const QStringList provider { "DTG", "RSC", "Kuju", "3DZUG", "Aerosoft", "Just Trains" };
    Transaction transaktion(con);
    // The settings row carries the simulator folder, which Settings::load in main reads back.
    con.execute(QStringLiteral("INSERT INTO SystemDaten (RWVerzeichnis, PDFReader) VALUES (:RW, '/opt/reader')"),
        { { QStringLiteral("RW"), rw } });
    for (int i = 0; i < kLoks; ++i) {
        // Every loco cycles through the four categories and six providers by index, and every 50th
        // (i = 0, 50, …, 40 of the 2,000) is marked deleted.
        con.execute(QStringLiteral("INSERT INTO TblLoks (Lok, LokKategorie, LokProvider, LokoHTML, Deleted, "
                                   "LokInformation) VALUES (:Lok, :Kat, :Prov, :Html, :Del, :Info)"),
            { { QStringLiteral("Lok"), lokName(i) }, { QStringLiteral("Kat"), kategorien[i % kategorien.size()] },
                { QStringLiteral("Prov"), provider[i % provider.size()] },
                { QStringLiteral("Html"),
                    QStringLiteral("\\Assets\\Anbieter%1\\Lok%2\\LocoInformation").arg(i % 40).arg(i) },
                { QStringLiteral("Del"), i % 50 == 0 ? QStringLiteral("1") : QStringLiteral("0") },
                { QStringLiteral("Info"), QStringLiteral("Technische Daten ").repeated(10) } });
    }
    for (int i = 0; i < kAufgaben; ++i) {
        // Scenarios point at locos by name through (i * 7) % 2000, so i = 300 uses loco 100; the
        // 10,000 scenarios spread over 300 routes.
        con.execute(QStringLiteral("INSERT INTO TblAufgaben (id, RoutenNummer, ScenarioName, Lok, Beschreibung) "
                                   "VALUES (:id, :Route, :Name, :Lok, :Text)"),
            { { QStringLiteral("id"), QStringLiteral("Route%1Aufgabe%2").arg(i % 300).arg(i) },
                { QStringLiteral("Route"), QStringLiteral("Route%1").arg(i % 300) },
                { QStringLiteral("Name"), QStringLiteral("Aufgabe %1").arg(i) },
                { QStringLiteral("Lok"), lokName((i * 7) % kLoks) },
                { QStringLiteral("Text"), QStringLiteral("Beschreibung ").repeated(30) } });
    }
    transaktion.commit();
}

// 20,000 empty PDF files: 200 provider folders of 100 files each; every tenth provider keeps its
// files in language folders, half of them English.
void erzeugeManuale(const QString& rw)
{
    int erzeugt = 0;
    for (int p = 0; erzeugt < kPdfs; ++p) {
        QString ordner = rw + QStringLiteral("/Manuals/Anbieter%1").arg(p);
        if (p % 10 == 0)
            ordner += p % 20 == 0 ? QStringLiteral("/EN") : QStringLiteral("/DE");
        QDir().mkpath(ordner);
        for (int f = 0; f < 100 && erzeugt < kPdfs; ++f, ++erzeugt) {
            // Every third file (f = 0, 3, 6, …) gets the upper-case extension PDF; opening for
            // writing creates each file with no content.
            QFile datei(ordner + QStringLiteral("/Handbuch_%1_%2.%3").arg(p).arg(f).arg(f % 3 ? "pdf" : "PDF"));
            datei.open(QIODevice::WriteOnly);
        }
    }
}

double median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    // Sorts a copy and takes the element at size / 2; with the 7 runs here that is the fourth, the
    // true middle.
    return werte[werte.size() / 2];
}

// Wall time and processor time of a piece of work, in ms. On a shared machine the wall time
// includes waiting for the processor; the processor time is the work itself.
struct Zeit
{
    double wand = 0;
    double cpu = 0;
};

Zeit messe(const std::function<void()>& arbeit)
{
    QElapsedTimer uhr;
    uhr.start();
    // Both clocks start before the work and are read after it, converted to ms: nanoseconds / 1e6
    // and clock ticks * 1000 / CLOCKS_PER_SEC.
    const std::clock_t start = std::clock();
    arbeit();
    return { uhr.nsecsElapsed() / 1e6, double(std::clock() - start) * 1000.0 / CLOCKS_PER_SEC };
}

Zeit miss(const std::function<void()>& vorher, const std::function<void()>& arbeit)
{
    std::vector<double> wand;
    std::vector<double> cpu;
    for (int i = 0; i < kDurchlaeufe; ++i) {
        // The preparation runs before each measured run and outside both clocks; wall and
        // processor medians are taken separately, so the two values may come from different runs.
        vorher();
        const Zeit z = messe(arbeit);
        wand.push_back(z.wand);
        cpu.push_back(z.cpu);
    }
    return { median(wand), median(cpu) };
}

void zeige(const char* was, const Zeit& z, const QString& mehr = QString())
{
    std::printf("  %-14s %7.1f ms Prozessorzeit, %7.1f ms Wanduhr%s\n", was, z.cpu, z.wand, qPrintable(mehr));
}

} // namespace

int main(int argc, char** argv)
{
    loadLocalTimeZoneOnce();
    // Set before QApplication is created, so the windows need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchProgramm umgebung;
    const QString& programm = umgebung.programFolder;
    const QString& rw = umgebung.rwVerzeichnis;
    Database& con = umgebung.con;
    fuelleDatenbank(con, rw);
    Settings settings = Settings::load(con);
    ScriptedDialogs dialogs;
    AppContext context { programm, con, settings, dialogs };

    std::unique_ptr<TFrmLokschuppen> fenster;
    // Each run first drops the previous window, outside the clocks, so the measure is the creation
    // alone; after the seventh run the last window stays in fenster for the steps below.
    const Zeit oeffnen = miss([&] { fenster.reset(); }, [&] { fenster = std::make_unique<TFrmLokschuppen>(context); });
    // Edit1 and ComboBox1 are looked up by object name; gelistet is the list before any search,
    // gefunden the list after the last of the seven searches.
    auto* suchtext = fenster->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    auto* lokListe = fenster->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    const int gelistet = lokListe->count();
    const Zeit suchen = miss([&] { suchtext->setText(QStringLiteral("Baureihe 1")); }, [&] { fenster->SucheLok(); });
    const int gefunden = lokListe->count();
    int n = 0;
    // Each run clears the edit text first, then sets another loco's name: n goes 0 to 6, so the
    // names are those of locos 1234, 1236, …, 1246, all below 2,000.
    const Zeit zeigen
        = miss([&] { lokListe->setEditText(QString()); }, [&] { lokListe->setEditText(lokName(1234 + 2 * n++)); });
    std::printf("Lokschuppen (%d Loks, %d Aufgaben), Median aus %d Läufen:\n", kLoks, kAufgaben, kDurchlaeufe);
    zeige("öffnen:", oeffnen, QStringLiteral(" (%1 Loks gelistet)").arg(gelistet));
    zeige("eine Suche:", suchen, QStringLiteral(" (%1 Loks gefunden)").arg(gefunden));
    zeige("Lok anzeigen:", zeigen);
    fenster.reset();

    // The PDF tree is created after the window measures and scanned twice against the same
    // database, each run timed once, not as a median.
    erzeugeManuale(rw);
    ManualeScan::Ergebnis erster;
    ManualeScan::Ergebnis zweiter;
    const Zeit ersterLauf = messe([&] { erster = ManualeScan::aktualisiere(con, programm, rw, {}); });
    // The second run sees the same files and the rows the first one wrote, so its gesammelt and
    // neu counts show what a repeat scan finds.
    const Zeit zweiterLauf = messe([&] { zweiter = ManualeScan::aktualisiere(con, programm, rw, {}); });
    std::printf("Manuale (%d PDF-Dateien):\n", kPdfs);
    zeige("erster Lauf:", ersterLauf, QStringLiteral(" (%1 gesammelt, %2 neu)").arg(erster.gesammelt).arg(erster.neu));
    zeige("zweiter Lauf:", zweiterLauf,
        QStringLiteral(" (%1 gesammelt, %2 neu)").arg(zweiter.gesammelt).arg(zweiter.neu));
    return 0;
}
