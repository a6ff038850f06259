// fahrkontor-scan PROGRAMMORDNER [--neu | --update] [--simulator ORDNER] [--im-ts] [--fehlende-fahrzeuge]
// fahrkontor-scan PROGRAMMORDNER --tausche ALT NEU [ROUTE/SCENARIO]
// fahrkontor-scan PROGRAMMORDNER --tausch-zurueck ROUTE/SCENARIO
//
// Opens (or creates) the program's database in PROGRAMMORDNER. With --simulator it stores the
// simulator paths as the configuration window would; with a mode it runs the update and answers
// its two questions by the mode. Every message of the run is printed as one line. With --im-ts it
// then prints the simulator's stored results, one scenario a line, sorted: route, scenario,
// completion, score and medals, separated by tabs. With --fehlende-fahrzeuge it prints the rolling
// stock the last check found missing, one line per scenario and blueprint, sorted: route, scenario,
// provider, product and the blueprint's path as the scenario writes it, separated by tabs. Exits with 1
// when the run ended on an error or the program folder is in use by another Fahrkontor, with 2 on
// wrong arguments.
//
// --tausche swaps the blueprint ALT for NEU (both written Provider\Product\Path\To\Blueprint.xml, as a
// scenario writes a blueprint) in the scenario ROUTE/SCENARIO (RoutenNummer/ScenarioNummer) or, without
// it, in every stored scenario that needs ALT, and prints one line per changed scenario: route,
// scenario and the number of vehicles changed, separated by tabs. When it cannot (NEU not installed,
// another kind, a damaged or unwritable file) it changes no file, prints the reason on stderr and
// exits with 1. --tausch-zurueck restores the scenario's originals of its last swap; when a file was
// changed since, it says so on stderr and exits with 1. After either, the changed scenarios' stock
// is checked again, so that --fehlende-fahrzeuge shows the new state. A swap that changed a scenario
// is remembered as the player's rule (ALT -> NEU), as the swap window remembers it.

#include "ConsoleView.h"

#include "app/Startup.h"
#include "common/AppContext.h"
#include "common/LocalTimeZone.h"
#include "common/ProgramFolderLock.h"
#include "common/testing/ScriptedDialogs.h"
#include "scan/UpdateRun.h"
#include "scenarios/BlueprintSwap.h"
#include "store/Database.h"
#include "store/Settings.h"
#include "store/SimulatorDatabase.h"
#include "store/StockTables.h"
#include "store/SwapRules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <algorithm>
#include <optional>

namespace {

struct Arguments
{
    QString programFolder;
    std::optional<QString> simulatorFolder;
    std::optional<bool> neu; // no mode: only open the database and store the paths
    bool imTs = false;
    bool fehlendeFahrzeuge = false;
    std::optional<std::pair<BlueprintId, BlueprintId>> tausche;
    std::optional<ScenarioRef> scenario; // of --tausche, or --tausch-zurueck's
    bool tauschZurueck = false;
};

std::optional<Arguments> parseArguments(const QStringList& args)
{
    Arguments parsed;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("--neu") || arg == QLatin1String("--update")) {
            if (parsed.neu)
                return std::nullopt;
            parsed.neu = arg == QLatin1String("--neu");
        } else if (arg == QLatin1String("--im-ts")) {
            parsed.imTs = true;
        } else if (arg == QLatin1String("--fehlende-fahrzeuge")) {
            parsed.fehlendeFahrzeuge = true;
        } else if (arg == QLatin1String("--tausche")) {
            if (i + 2 >= args.size() || parsed.tausche || parsed.tauschZurueck)
                return std::nullopt;
            const std::optional<BlueprintId> alt = BlueprintId::fromText(args[++i]);
            const std::optional<BlueprintId> neu = BlueprintId::fromText(args[++i]);
            if (!alt || !neu)
                return std::nullopt;
            parsed.tausche = std::pair(*alt, *neu);
            if (i + 1 < args.size() && !args[i + 1].startsWith(QLatin1String("--"))) {
                parsed.scenario = ScenarioRef::fromText(args[++i]);
                if (!parsed.scenario)
                    return std::nullopt;
            }
        } else if (arg == QLatin1String("--tausch-zurueck")) {
            if (i + 1 >= args.size() || parsed.tausche || parsed.tauschZurueck)
                return std::nullopt;
            parsed.tauschZurueck = true;
            parsed.scenario = ScenarioRef::fromText(args[++i]);
            if (!parsed.scenario)
                return std::nullopt;
        } else if (arg == QLatin1String("--simulator")) {
            if (i + 1 >= args.size() || parsed.simulatorFolder)
                return std::nullopt;
            parsed.simulatorFolder = args[++i];
        } else if (arg.startsWith(QLatin1String("--")) || !parsed.programFolder.isEmpty()) {
            return std::nullopt;
        } else {
            parsed.programFolder = arg;
        }
    }
    if (parsed.programFolder.isEmpty() || ((parsed.tausche || parsed.tauschZurueck) && parsed.neu))
        return std::nullopt;
    return parsed;
}

QString oneLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" / "));
    text.replace(QLatin1Char('\n'), QStringLiteral(" / "));
    return text;
}

// The paths as the configuration window stores them: the whole row is replaced.
void speicherePfade(Database& con, const QString& simulatorFolder)
{
    con.execute(QStringLiteral("DELETE FROM Systemdaten"));
    con.execute(QStringLiteral("INSERT INTO Systemdaten (RWVerzeichnis,PfadTS,TextEditor,BildEditor,PDFReader,"
                               "HTMLEditor,RouteOut) values (:RWVerzeichnis,:PfadTS,:TextEditor,:BildEditor,"
                               ":PDFReader,:HTMLEditor,:RouteOut)"),
        {
            { QStringLiteral("RWVerzeichnis"), simulatorFolder },
            { QStringLiteral("PfadTS"), simulatorFolder + QStringLiteral("/RailWorks.exe") },
            { QStringLiteral("TextEditor"), QString() },
            { QStringLiteral("BildEditor"), QString() },
            { QStringLiteral("PDFReader"), QString() },
            { QStringLiteral("HTMLEditor"), QString() },
            // Beside the simulator, never inside it: moves refuse a folder inside the simulator.
            { QStringLiteral("RouteOut"), QFileInfo(simulatorFolder).absolutePath() + QStringLiteral("/RoutesOut/") },
        });
}

// The results the simulator recorded, as stored by the last update run.
void druckeImTs(Database& con, QTextStream& out)
{
    SimulatorDatabase::attach(con);
    SqlQuery query = con.query(QStringLiteral("SELECT RoutenNummer, ScenarioNummer, Abschluss, Punkte, Medaillen FROM ")
        + SimulatorDatabase::table()
        + QStringLiteral(" WHERE Abschluss IS NOT NULL ORDER BY RoutenNummer, ScenarioNummer"));
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < 5; ++i)
            fields << query.value(i);
        out << fields.join(QLatin1Char('\t')) << Qt::endl;
    }
}

// The stock the last check found missing, as stored.
void druckeFehlendeFahrzeuge(Database& con, QTextStream& out)
{
    if (!stockResultsAvailable(con))
        return;
    QList<QStringList> lines;
    const QHash<QString, ScenarioStockRecord> records = loadScenarioStock(con, false);
    for (const ScenarioStockRecord& record : records) {
        for (const StockNeed& need : record.missing)
            lines.append({ record.routenNummer, record.scenarioNummer, need.provider, need.product, need.path });
    }
    std::sort(lines.begin(), lines.end());
    for (const QStringList& line : std::as_const(lines))
        out << line.join(QLatin1Char('\t')) << '\n';
    out.flush();
}

// --tausche: the swap, with its lines on stdout or its reasons on stderr.
int tausche(SwapSetup& setup, const Arguments& args, QTextStream& out, QTextStream& err)
{
    const auto& [alt, neu] = *args.tausche;
    const QList<ScenarioRef> scenarios
        = args.scenario ? QList<ScenarioRef> { *args.scenario } : scenariosNeeding(setup.con, alt);
    if (scenarios.isEmpty()) {
        err << QStringLiteral("Keine gespeicherte Aufgabe braucht %1.").arg(alt.text()) << Qt::endl;
        return 1;
    }
    const QList<SwapOutcome> outcomes = swapBlueprint(setup, scenarios, alt, neu);
    QStringList failures;
    for (const SwapOutcome& outcome : outcomes) {
        if (!outcome.done && !failures.contains(outcome.failure))
            failures << outcome.failure;
    }
    if (!failures.isEmpty()) {
        for (const QString& failure : failures)
            err << oneLine(failure) << Qt::endl;
        return 1;
    }
    bool changed = false;
    for (const SwapOutcome& outcome : outcomes) {
        if (outcome.vehiclesChanged > 0) {
            changed = true;
            out << outcome.scenario.routenNummer << '\t' << outcome.scenario.scenarioNummer << '\t'
                << outcome.vehiclesChanged << '\n';
        }
    }
    out.flush();
    if (!changed)
        return 0;
    // The swap is remembered as the player's rule, as the swap window does.
    try {
        SwapRules::remember(setup.programFolder, alt.text(), neu.text());
    } catch (const std::exception& e) {
        err << QString::fromLocal8Bit(e.what()) << Qt::endl;
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    loadLocalTimeZoneOnce();
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const auto args = parseArguments(QCoreApplication::arguments());
    if (!args) {
        err << "Aufruf: fahrkontor-scan PROGRAMMORDNER [--neu | --update] [--simulator ORDNER] [--im-ts] "
               "[--fehlende-fahrzeuge]\n"
               "       fahrkontor-scan PROGRAMMORDNER --tausche ALT NEU [ROUTE/SCENARIO]\n"
               "       fahrkontor-scan PROGRAMMORDNER --tausch-zurueck ROUTE/SCENARIO"
            << Qt::endl;
        return 2;
    }

    QString programFolder = QDir(args->programFolder).absolutePath();
    QDir().mkpath(programFolder);
    if (!programFolder.endsWith(QLatin1Char('/')))
        programFolder += QLatin1Char('/');
    ProgramFolderLock lock(programFolder);
    if (!lock.tryLock()) {
        err << lock.message() << Qt::endl;
        return 1;
    }

    ScriptedDialogs dialogs;
    dialogs.setObserver([&out](const ShownDialog& shown) {
        const QString title = shown.title.isEmpty() ? QString() : oneLine(shown.title) + QStringLiteral(": ");
        out << '[' << shown.kind << "] " << title << oneLine(shown.text) << Qt::endl;
    });
    Database con;
    Settings settings;
    try {
        oeffneDatenbanken(programFolder, con, dialogs);
        if (args->simulatorFolder) {
            QString folder = QDir(*args->simulatorFolder).absolutePath();
            while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
                folder.chop(1);
            speicherePfade(con, folder);
        }
        settings = Settings::load(con);
    } catch (const std::exception& e) {
        err << QString::fromLocal8Bit(e.what()) << Qt::endl;
        return 1;
    }
    const auto imTs = [&]() -> int {
        if (!args->imTs)
            return 0;
        try {
            druckeImTs(con, out);
        } catch (const std::exception& e) {
            err << QString::fromLocal8Bit(e.what()) << Qt::endl;
            return 1;
        }
        return 0;
    };
    const auto fehlendeFahrzeuge = [&]() -> int {
        if (!args->fehlendeFahrzeuge)
            return 0;
        try {
            druckeFehlendeFahrzeuge(con, out);
        } catch (const std::exception& e) {
            err << QString::fromLocal8Bit(e.what()) << Qt::endl;
            return 1;
        }
        return 0;
    };
    if (args->tausche || args->tauschZurueck) {
        try {
            SimulatorDatabase::attach(con);
            SwapSetup setup { con, settings.RWVerzeichnis, programFolder };
            if (args->tausche)
                return tausche(setup, *args, out, err);
            const UndoOutcome undone = undoLastSwap(setup, *args->scenario);
            if (undone.status != UndoStatus::Restored) {
                err << oneLine(undone.message) << Qt::endl;
                return 1;
            }
            return 0;
        } catch (const std::exception& e) {
            err << QString::fromLocal8Bit(e.what()) << Qt::endl;
            return 1;
        }
    }
    if (!args->neu)
        return imTs() | fehlendeFahrzeuge();

    // "Update" is the first question's Yes, "Neu" its No; the second question is confirmed.
    dialogs.answer(*args->neu ? DialogAnswer::No : DialogAnswer::Yes);
    dialogs.answer(DialogAnswer::Yes);
    AppContext context { programFolder, con, settings, dialogs };
    ConsoleView view(con, out);
    const UpdateOutcome outcome = AktualisiereDatenbank(context, view);
    if (outcome == UpdateOutcome::ParseFailure || outcome == UpdateOutcome::Failed)
        return 1;
    return imTs() | fehlendeFahrzeuge();
}
