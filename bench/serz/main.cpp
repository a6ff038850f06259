// Reads ".bin" files into events and converts them to XML, against pugixml parsing the same
// document's XML from memory: reading must take at most half the parse, converting at most one and
// a half times it. Measured on the sample files and on a generated Scenario.bin of about 2 MB.
// Exits with 1 when a figure misses its bound.
//
//   fk-bench-serz [SAMPLES_FOLDER]

#include "bench/support/Messung.h"
#include "content/serz/SerzReader.h"
#include "content/serz/SerzWriter.h"
#include "content/serz/SerzXml.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <pugixml.hpp>
#include <string>

namespace {

// Converts each sample to XML once with serzToXml, then times three steps with miss over seven
// runs: pugixml loading that XML, stepping through the binary's events with SerzReader, and
// converting the binary to XML again. The read and convert medians are divided by the parse median
// and compared with these bounds, so the bounds are ratios and not times: 0.5 lets reading take
// half of pugixml's processor time. The generated scenario is measured after the files on disk.
// Each result is and-ed into main's exit code after its measure call, so one slow file fails the
// whole run.
constexpr double readBound = 0.5;
constexpr double convertBound = 1.5;

// A reference of the shape the scenarios hold: provider, product and blueprint path.
void blueprint(SerzWriter& w, std::string_view element, const std::string& provider, const std::string& product,
    const std::string& path)
{
    // Each open here is matched by a close of the same name in reverse order, so the reference
    // nests as one block inside element.
    w.open(element);
    w.open("iBlueprintLibrary::cAbsoluteBlueprintID", 0);
    w.open("BlueprintSetID");
    w.open("iBlueprintLibrary::cBlueprintSetID");
    w.text("Provider", provider);
    w.text("Product", product);
    w.close("iBlueprintLibrary::cBlueprintSetID");
    w.close("BlueprintSetID");
    w.text("BlueprintID", path);
    w.close("iBlueprintLibrary::cAbsoluteBlueprintID");
    w.close(element);
}

// About 2 MB: consists of vehicles with their blueprints, names, numbers, track followers and
// matrices, as a large scenario holds them.
QByteArray generatedScenario()
{
    SerzWriter w;
    // id is pre-incremented before every open that takes one, so the record set gets 100001 and
    // every numbered element gets its own number.
    quint32 id = 100000;
    w.unknownMarker(0x684);
    w.open("cRecordSet", ++id);
    w.open("Record");
    // 640 consists of 8 vehicles give 5,120 owned entities, each with two track followers, so
    // 10,240 followers in all.
    for (int c = 0; c < 640; ++c) {
        w.open("cConsist", ++id);
        w.open("RailVehicles");
        for (int v = 0; v < 8; ++v) {
            w.open("cOwnedEntity", ++id);
            w.open("Component");
            // Vehicle 0 of each consist is the engine and the other seven are wagons; the same
            // choice picks the name at the close so open and close match.
            w.open(v == 0 ? "cEngine" : "cWagon", ++id);
            w.text("PantographInfo", "PANTO_UNKNOWN");
            w.value("Flipped", SerzType::Bool, v % 2);
            // 80000 + c * 8 + v differs for every vehicle: consist 2, vehicle 3 gives 80019.
            w.text("UniqueNumber", std::to_string(80000 + c * 8 + v));
            w.open("Followers");
            for (int f = 0; f < 2; ++f) {
                w.open("Network::cTrackFollower", ++id);
                w.value("Height", 0.0);
                w.text("_type", "NoTrigger");
                w.value("Position", 170.722 + c * 13.1 + v * 0.7 + f);
                w.open("RibbonID");
                w.open("cGUID");
                w.open("UUID");
                w.value("e", SerzType::UInt64, qint64(5631772781669302323 + c));
                w.value("e", SerzType::UInt64, qint64(3961146650436536245 - v));
                w.close("UUID");
                w.text("DevString", "ab1cc033-1381-4e28-b587-" + std::to_string(100000000000 + c * 10 + f));
                w.close("cGUID");
                w.close("RibbonID");
                w.close("Network::cTrackFollower");
            }
            w.close("Followers");
            w.value("TotalMass", 45.0 + v);
            w.value("Speed", 0.0);
            w.close(v == 0 ? "cEngine" : "cWagon");
            w.open("cPosOri", ++id);
            // The same four values fill all three axis arrays; only the first moves with the
            // consist, so c = 100 gives -0.5624627.
            const double axis[] = { -0.5724627 + c * 1e-4, 0.0, -0.8199309, 0.0 };
            w.array("RXAxis", SerzType::Float32, axis);
            w.array("RYAxis", SerzType::Float32, axis);
            w.array("RZAxis", SerzType::Float32, axis);
            w.close("cPosOri");
            w.close("Component");
            // A nonzero c % 3 picks "CS_Addon", so consists 0, 3, 6 and so on get "Czech".
            const std::string product = c % 3 ? "CS_Addon" : "Czech";
            blueprint(w, "BlueprintID", "Provider" + std::to_string(c % 7), product,
                "RailVehicles\\Electric\\Class" + std::to_string(c % 40) + "\\Engine\\loco" + std::to_string(v)
                    + ".xml");
            blueprint(w, "ReskinBlueprintID", "", "", "");
            w.text("Name", "Wagen " + std::to_string(v) + " Zug " + std::to_string(c));
            w.close("cOwnedEntity");
        }
        w.close("RailVehicles");
        w.open("Driver");
        // Only the first consist has a driver record, with a service name outside ASCII; every
        // other consist writes nil under Driver.
        if (c == 0) {
            w.open("cDriver", ++id);
            w.value("PlayerDriver", SerzType::Bool, 1);
            w.text("ServiceName", "Personenzug nach Přerov");
            w.close("cDriver");
        } else {
            w.nil();
        }
        w.close("Driver");
        w.close("cConsist");
    }
    w.close("Record");
    w.close("cRecordSet");
    return w.finish();
}

// Steps through every event and touches its data, as a reader of the file would.
qint64 readEvents(const QByteArray& bin)
{
    SerzReader reader(bin, QStringLiteral("bench.bin"));
    qint64 sum = 0;
    // The loop stops at End; every event adds its name's length, so the names are read for each
    // event and not only for values.
    for (SerzEvent e; (e = reader.next()) != SerzEvent::End;) {
        sum += qint64(reader.name().size());
        // Values add their text length or their number, arrays only their first element; the sum
        // goes into sink so the reads cannot be dropped as unused.
        if (e == SerzEvent::Value)
            sum += reader.type() == SerzType::String ? qint64(reader.text().size()) : qint64(reader.number());
        else if (e == SerzEvent::Array)
            sum += qint64(reader.arrayElement(0));
    }
    return sum;
}

bool measure(const QString& name, const QByteArray& bin)
{
    const QByteArray xml = serzToXml(bin, name);
    // Each step repeats until it has handled about 16 MB of XML, so small files give figures too.
    const int repeat = int(std::max<qsizetype>(1, 16 * 1024 * 1024 / xml.size()));
    // volatile makes each lambda's write to sink a real store, so the timed work has a result that
    // is kept.
    volatile qint64 sink = 0;
    const Messung parse = miss(7, [&] {
        for (int i = 0; i < repeat; ++i) {
            pugi::xml_document doc;
            // A document pugixml cannot load stops the benchmark, since its parse time would not
            // be a valid base for the ratios.
            if (!doc.load_buffer(xml.constData(), size_t(xml.size())))
                std::abort();
            sink = sink + qint64(doc.first_child().name()[0]);
        }
    });
    const Messung read = miss(7, [&] {
        for (int i = 0; i < repeat; ++i)
            sink = sink + readEvents(bin);
    });
    const Messung convert = miss(7, [&] {
        for (int i = 0; i < repeat; ++i)
            sink = sink + serzToXml(bin, name).size();
    });
    // Both ratios use medians of the whole repeat loop, so repeat cancels out; example: parse 200
    // ms and read 80 ms give 0.40, within 0.5.
    const double readRatio = read.cpuMedian / parse.cpuMedian;
    const double convertRatio = convert.cpuMedian / parse.cpuMedian;
    const bool ok = readRatio <= readBound && convertRatio <= convertBound;
    std::printf("%-32s %8.0f KB bin %8.0f KB xml | per file: pugixml %8.3f ms  read %8.3f ms (%.2fx)  to XML %8.3f ms "
                "(%.2fx) %s\n",
        qPrintable(name), bin.size() / 1024.0, xml.size() / 1024.0, parse.cpuMedian / repeat, read.cpuMedian / repeat,
        readRatio, convert.cpuMedian / repeat, convertRatio, ok ? "ok" : "TOO SLOW");
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Without an argument the FK_SAMPLES_DIR macro gives the folder.
    const QString samples = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(FK_SAMPLES_DIR);
    std::printf(
        "bounds: read <= %.1fx, to XML <= %.1fx the time pugixml parses the XML (processor time, median of 7)\n",
        readBound, convertBound);
    bool ok = true;
    QDirIterator it(samples, { QStringLiteral("*.bin") }, QDir::Files, QDirIterator::Subdirectories);
    QStringList files;
    while (it.hasNext())
        files << it.next();
    // Sorted so the lines come out in the same order on every run.
    files.sort();
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: cannot be read\n", qPrintable(path));
            // An unreadable file ends the run at once with 1, before the generated scenario is
            // measured.
            return 1;
        }
        const QFileInfo info(path);
        // The label is the first eight characters of the parent folder's name and the file name;
        // ok stands on the right so measure runs even after an earlier failure.
        ok = measure(info.dir().dirName().left(8) + QLatin1Char('/') + info.fileName(), file.readAll()) && ok;
    }
    ok = measure(QStringLiteral("generated/Scenario.bin"), generatedScenario()) && ok;
    return ok ? 0 : 1;
}
