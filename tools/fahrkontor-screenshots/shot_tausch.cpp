// The swap window on a demo scenario whose AI train misses a coach: candidates of the coach's
// provider, the closest selected with its picture, and one remembered rule.

#include "Shot.h"

#include "common/AppContext.h"
#include "content/serz/SerzWriter.h"
#include "scenarios/ui/TFrmTausch.h"
#include "store/Settings.h"
#include "store/SimulatorDatabase.h"
#include "store/SwapRules.h"
#include "tools/simgen/ScenarioBin.h"
#include "tools/simgen/TinyPng.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

void schreibe(const QString& pfad, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(pfad).path());
    QFile out(pfad);
    if (out.open(QIODevice::WriteOnly))
        out.write(bytes);
}

// The smallest blueprint the simulator's layout allows: its kind and its name.
QByteArray wagenBlueprint(std::string_view name)
{
    SerzWriter w;
    w.open("cBlueprintLoader", 1);
    w.open("Blueprint");
    w.open("cWagonBlueprint", 2);
    w.text("Name", name);
    w.close("cWagonBlueprint");
    w.close("Blueprint");
    w.close("cBlueprintLoader");
    return w.finish();
}

QWidget* tauschFenster(AppContext& c)
{
    // The program attaches the simulator's database at start, with the stock check's tables.
    SimulatorDatabase::attach(c.con);
    const QString rw = c.settings.RWVerzeichnis;
    const BlueprintId fehlt { "CS", "Majkl", "RailVehicles\\Passenger\\Bmto\\Bmto.xml" };
    const ScenarioRef aufgabe { QStringLiteral("a1b2c3d4-0001-4e5f-8a9b-000000000001"), QStringLiteral("sc-hh-01") };
    const simgen::BinVehicle wagen { fehlt.provider, fehlt.product, fehlt.path, {}, {}, {} };
    schreibe(rw
            + QStringLiteral("/Content/Routes/%1/Scenarios/%2/Scenario.bin")
                  .arg(aufgabe.routenNummer, aufgabe.scenarioNummer),
        simgen::scenarioBin({ { simgen::BinConsist::Driver::Ai, { wagen, wagen, wagen } } }));
    const QString assets = rw + QStringLiteral("/Assets/CS/");
    schreibe(assets + QStringLiteral("Majkl/RailVehicles/Passenger/Bmz/Bmz.bin"), wagenBlueprint("Bmz"));
    schreibe(assets + QStringLiteral("Majkl/RailVehicles/Passenger/Bmz/LocoInformation/Image.png"),
        simgen::tinyPng(128, 72, 0x3c6e9f));
    schreibe(assets + QStringLiteral("Majkl/RailVehicles/Passenger/Btx/Btx.bin"), wagenBlueprint("Btx"));
    schreibe(assets + QStringLiteral("CzechCoaches/RailVehicles/Passenger/Bmto/Bmto_CD.bin"), wagenBlueprint("Bmto"));
    SwapRules::remember(c.programFolder, QStringLiteral("CS\\Majkl\\RailVehicles\\Passenger\\ABmz\\ABmz.xml"),
        QStringLiteral("CS\\Majkl\\RailVehicles\\Passenger\\Bmz\\Bmz.xml"));
    auto* fenster = new TFrmTausch(c, aufgabe, fehlt);
    // The candidates are searched off the GUI thread; the picture shows them found.
    QDeadlineTimer frist(10000);
    while (!fenster->naheGeladen() && !frist.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return fenster;
}

} // namespace

FK_SCREENSHOT("TFrmTausch", tauschFenster);
