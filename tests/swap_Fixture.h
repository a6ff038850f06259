#pragma once

#include "content/serz/SerzWriter.h"
#include "scenarios/BlueprintSwap.h"
#include "stock_Fixture.h"
#include "tools/simgen/BlueprintBin.h"

#include <QCryptographicHash>
#include <optional>
#include <vector>

// A simulator folder holding real sample scenarios (tests/data/samples) and blueprints made here,
// with the swap set up on the test's database.
class SwapFixture : public StockFixture
{
public:
    SwapFixture() { setup.recheckStock = false; }

    static QByteArray sample(const QString& relative)
    {
        QFile in(QStringLiteral(FK_SAMPLES_DIR "/") + relative);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << relative.toStdString();
        return in.readAll();
    }
    // "<owner>__<repository>/Scenarios/<id>" of the samples.
    static QString sampleScenario(const QString& sampleRoute, const QString& id)
    {
        return sampleRoute + QStringLiteral("/Scenarios/") + id;
    }

    // The sample scenario's Scenario.bin and ScenarioProperties.xml, loose in the route, and its row.
    void looseScenario(const QString& route, const QString& sampleRoute, const QString& id)
    {
        file(QStringLiteral("Content/Routes/%1/RouteProperties.xml").arg(route), "<x/>");
        for (const QString& name : { QStringLiteral("Scenario.bin"), QStringLiteral("ScenarioProperties.xml") })
            file(QStringLiteral("Content/Routes/%1/Scenarios/%2/%3").arg(route, id, name),
                sample(sampleScenario(sampleRoute, id) + QLatin1Char('/') + name));
        row(route, id);
    }

    QByteArray scenarioFile(const QString& route, const QString& id, const QString& name) const
    {
        QFile in(rw + QStringLiteral("/Content/Routes/%1/Scenarios/%2/%3").arg(route, id, name));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    // An installed blueprint's ".bin" below Assets.
    void blueprint(const BlueprintId& id, const QByteArray& bytes)
    {
        QString path = id.path;
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        path.chop(4);
        file(QStringLiteral("Assets/%1/%2/%3.bin").arg(id.provider, id.product, path), bytes);
    }

    // A blueprint file in the simulator's layout: cBlueprintLoader/Blueprint/<kind element>.
    static QByteArray blueprintBin(const char* kindElement, const QString& name, const QString& english,
        std::vector<double> cargoLevels = {}, int children = 0, std::optional<BlueprintId> reskinBase = {})
    {
        simgen::BlueprintSpec spec;
        spec.kindElement = kindElement;
        spec.name = name;
        spec.english = english;
        spec.cargoLevels = std::move(cargoLevels);
        spec.children = children;
        if (reskinBase) {
            spec.baseProvider = reskinBase->provider;
            spec.baseProduct = reskinBase->product;
            spec.basePath = reskinBase->path;
        }
        return simgen::blueprintBin(spec);
    }

    SwapSetup setup { t.con, rw, t.programFolder };
};
