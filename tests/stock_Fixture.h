#pragma once

#include "TestContext.h"
#include "platform_FolderTime.h"
#include "scan/stock/StockCheck.h"
#include "scan/stock/StoredStock.h"
#include "store/SimulatorDatabase.h"
#include "store/StockTables.h"
#include "tools/simgen/ScenarioBin.h"
#include "tools/simgen/ZipWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>

// A simulator folder with scenarios in TblAufgaben, their Scenario.bin files and an Assets tree,
// and the simulator database attached to the test's connection as the check expects it.
class StockFixture
{
public:
    StockFixture()
    {
        t.settings.RWVerzeichnis = rw;
        SimulatorDatabase::attach(t.con);
    }

    void file(const QString& relative, const QByteArray& bytes)
    {
        const QString path = rw + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(out.write(bytes), bytes.size());
    }

    void zip(const QString& relative, const QList<simgen::ZipEntry>& entries)
    {
        const QString path = rw + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_TRUE(simgen::writeZip(path, entries).isEmpty());
    }

    // A scenario row of TblAufgaben; its id is route and scenario joined, as the scan writes it.
    void row(const QString& route, const QString& scenario)
    {
        t.con.execute(QStringLiteral("INSERT INTO TblAufgaben (id, RoutenNummer, ScenarioNummer) VALUES (:id, :r, :s)"),
            { { QStringLiteral("id"), route + scenario }, { QStringLiteral("r"), route },
                { QStringLiteral("s"), scenario } });
    }

    // A scenario whose Scenario.bin lies loose, its route with a properties file.
    void scenario(const QString& route, const QString& scenario, const QList<simgen::BinConsist>& consists)
    {
        file(QStringLiteral("Content/Routes/%1/RouteProperties.xml").arg(route), "<x/>");
        file(QStringLiteral("Content/Routes/%1/Scenarios/%2/Scenario.bin").arg(route, scenario),
            simgen::scenarioBin(consists));
        row(route, scenario);
    }

    static QList<simgen::BinConsist> playerTrain(const QString& provider, const QString& product, const QString& path)
    {
        return { { simgen::BinConsist::Driver::Player, { { provider, product, path, {}, {}, {} } } } };
    }

    // Every file and folder one hour older, so that the next check may trust what it remembers.
    void age()
    {
        namespace fs = std::filesystem;
        const fs::path root(rw.toStdU16String());
        for (const auto& entry : fs::recursive_directory_iterator(root))
            makeAnHourOld(entry.path());
        makeAnHourOld(root);
    }

    StockCheckFigures check() { return PruefeFahrzeuge(t.con, rw, t.programFolder, nullptr); }
    // The check as an update run makes it, from what a reader took before.
    StockCheckFigures check(StoredStockReader& early)
    {
        return PruefeFahrzeuge(t.con, rw, t.programFolder, nullptr, &early);
    }
    // The check alone, or with a reader started just before it, as in an update run.
    StockCheckFigures check(bool readEarly)
    {
        if (!readEarly)
            return check();
        StoredStockReader reader(t.con, rw);
        return check(reader);
    }

    ScenarioStockRecord result(const QString& route, const QString& scenario)
    {
        const auto record = loadScenarioStock(t.con, route + scenario);
        EXPECT_TRUE(record.has_value()) << (route + scenario).toStdString();
        return record.value_or(ScenarioStockRecord());
    }

    QString errorLog() const
    {
        QFile log(t.programFolder + QStringLiteral("ErrorLog.txt"));
        return log.open(QIODevice::ReadOnly) ? QString::fromLatin1(log.readAll()) : QString();
    }

    TestContext t;
    QString rw = t.folder(QStringLiteral("RailWorks"));
};
