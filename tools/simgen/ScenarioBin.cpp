/*
 * Writes Scenario.bin bytes through SerzWriter: a record set holding one cConsist per input
 * consist, each with its rail vehicles and its driver, optionally padded with scenery records. One
 * id counter, starting at 1000 and pre-incremented before each numbered open, is passed by
 * reference into every helper, so ids rise in write order across consists and scenery alike. A
 * second running number is shared by vehicles and scenery for their derived values.
 */
#include "ScenarioBin.h"

#include "BlueprintBin.h"

#include "content/serz/SerzWriter.h"

namespace simgen {

namespace {

void vehicle(SerzWriter& out, const BinVehicle& v, quint32& id, int number)
{
    out.open("cOwnedEntity", ++id);
    out.open("Component");
    // A path containing "Engine" in any case becomes a cEngine, otherwise a cWagon; the close
    // repeats the same test so the tags match.
    out.open(v.path.contains(QLatin1String("Engine"), Qt::CaseInsensitive) ? "cEngine" : "cWagon", ++id);
    // number counts vehicles from 1, e.g. the third gets 70000003, mass 42 + 3 % 30 = 45 and
    // Flipped 1.
    out.text("UniqueNumber", QByteArray::number(70000000 + number).toStdString());
    out.value("TotalMass", 42.0 + number % 30);
    out.value("Flipped", SerzType::Bool, number % 2);
    out.close(v.path.contains(QLatin1String("Engine"), Qt::CaseInsensitive) ? "cEngine" : "cWagon");
    out.close("Component");
    writeBlueprintId(out, "BlueprintID", v.provider, v.product, v.path);
    writeBlueprintId(out, "ReskinBlueprintID", v.reskinProvider, v.reskinProduct, v.reskinPath);
    // The name is the last backslash-separated part of the path, so it keeps the ".xml" ending.
    out.text("Name", v.path.section(QLatin1Char('\\'), -1).toStdString());
    out.close("cOwnedEntity");
}

// A piece of scenery, to bring a file to a realistic size.
void scenery(SerzWriter& out, quint32& id, int number)
{
    out.open("cDynamicEntity", ++id);
    out.open("cPosOri");
    const double position[16]
        = { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, double(number % 1024), 12.5, -double(number % 777), 1 };
    out.array("Element", SerzType::Float32, position);
    out.close("cPosOri");
    out.value("Height", SerzType::Int32, number % 513);
    out.text("Name", QStringLiteral("Szenerie %1").arg(number).toStdString());
    out.close("cDynamicEntity");
}

} // namespace

QByteArray scenarioBin(const QList<BinConsist>& consists, qint64 fillTo)
{
    SerzWriter out;
    out.unknownMarker(0);
    quint32 id = 1000;
    int number = 0;
    out.open("cRecordSet", ++id);
    out.open("Record");
    for (const BinConsist& consist : consists) {
        out.open("cConsist", ++id);
        out.open("RailVehicles");
        for (const BinVehicle& v : consist.vehicles)
            vehicle(out, v, id, ++number);
        out.close("RailVehicles");
        out.open("Driver");
        // None writes a nil in the driver's place; Player and Ai both write a cDriver that differs
        // only in the PlayerDriver flag.
        if (consist.driver == BinConsist::Driver::None) {
            out.nil();
        } else {
            out.open("cDriver", ++id);
            out.value("PlayerDriver", SerzType::Bool, consist.driver == BinConsist::Driver::Player ? 1 : 0);
            out.close("cDriver");
        }
        out.close("Driver");
        out.close("cConsist");
    }
    // Size is checked before each record, so padding stops at the first size at or past fillTo;
    // with the default 0 no scenery is added.
    while (out.size() < fillTo)
        scenery(out, id, ++number);
    out.close("Record");
    out.close("cRecordSet");
    return out.finish();
}

} // namespace simgen
