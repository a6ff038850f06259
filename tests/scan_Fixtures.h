/*
 * Builds small simulator trees on disk for the scan tests and drives the database update against
 * them. ScenarioContent holds defaults that scenarioXml writes one value per element; tests change
 * single fields, or replace whole raw lines, to produce special cases. SimTree places route and
 * scenario properties files under a root folder, creating folders as needed. RecordingView stands
 * in for the main window and logs each call as a string in order. setSimulatorFolder points the
 * database at a tree, runScan answers the update's two questions and runs it, and errorLog reads
 * what the run wrote.
 */
#pragma once

#include "TestContext.h"
#include "scan/UpdateRun.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace scanfixtures {

// Small simulator trees for the scan tests: route and scenario properties files shaped like the
// simulator's own, with the player's driver block below line 55.

struct ScenarioContent
{
    // Each default fills exactly one element of the generated file, so a test only sets the field
    // it wants to vary.
    QString nameEnglish = QStringLiteral("Morning run");
    QString nameGerman = QStringLiteral("Morgenfahrt");
    QString descriptionGerman = QStringLiteral("Beschreibung");
    QString briefingEnglish = QStringLiteral("Briefing text");
    QString scenarioClass = QStringLiteral("eStandardScenarioClass");
    // Numbers are held as strings and written verbatim, so tests can also supply text that does
    // not parse.
    QString startTime = QStringLiteral("25200");
    QString duration = QStringLiteral("45");
    QString day = QStringLiteral("1"), month = QStringLiteral("6"), year = QStringLiteral("2010");
    QString season = QStringLiteral("SEASON_SUMMER");
    QString rating = QStringLiteral("2");
    QString weather = QStringLiteral("Environment\\Weather\\Clear.xml");
    // The player's driver block, written as raw text lines (UTF-8).
    QString locoEnglish = QStringLiteral("BR 101");
    // The German lines are whole raw lines rather than text, so a test can replace the element
    // entirely, not just its content.
    QString locoGermanLine = QStringLiteral("<German d:type=\"cDeltaString\">BR 101 DB</German>");
    QString provider = QStringLiteral("DTG");
    QString product = QStringLiteral("BR101Pack");
    QString startEnglish = QStringLiteral("Platform 1");
    QString startGermanLine = QStringLiteral("<German d:type=\"cDeltaString\">Gleis 1</German>");
    QString locoClass = QStringLiteral("LOCO_CLASS_ELECTRIC");
    QString filePath = QStringLiteral("DTG\\BR101Pack\\RailVehicles\\Electric");
    QString playerDriverLine = QStringLiteral("<PlayerDriver d:type=\"bool\">1</PlayerDriver>");
    QString extraLine; // written after the header, e.g. a railfan mention
    // When set, lines are joined with CR LF. The final newline appended after the join is always a
    // bare LF.
    bool crlf = false;
};

inline QByteArray scenarioXml(const ScenarioContent& s)
{
    // Produces seven lines for one localized element: the opening tag, the localisation wrapper,
    // the English line, the given German line, an empty Other, and the two closing tags.
    auto localized = [](const QString& element, const QString& english, const QString& germanLine) {
        return QStringList { QStringLiteral("\t<%1>").arg(element),
            QStringLiteral("\t\t<Localisation-cUserLocalisedString>"),
            QStringLiteral("\t\t\t<English d:type=\"cDeltaString\">%1</English>").arg(english),
            QStringLiteral("\t\t\t") + germanLine, QStringLiteral("\t\t\t<Other/>"),
            QStringLiteral("\t\t</Localisation-cUserLocalisedString>"), QStringLiteral("\t</%1>").arg(element) };
    };
    auto german = [](const QString& text) {
        return QStringLiteral("<German d:type=\"cDeltaString\">%1</German>").arg(text);
    };
    QStringList lines { QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"),
        QStringLiteral("<cScenarioProperties xmlns:d=\"http://www.kuju.com/TnT/2003/Delta\" d:version=\"1.0\">") };
    lines << localized(QStringLiteral("DisplayName"), s.nameEnglish, german(s.nameGerman));
    lines << localized(QStringLiteral("Description"), QStringLiteral("Description"), german(s.descriptionGerman));
    // The briefing gets an empty German element, so only its English text has content.
    lines << localized(QStringLiteral("Briefing"), s.briefingEnglish, german(QString()));
    // The extra line is tab-indented and sits after the briefing, before ScenarioClass, which
    // moves everything below it down one line.
    if (!s.extraLine.isEmpty())
        lines << QStringLiteral("\t") + s.extraLine;
    lines << QStringLiteral("\t<ScenarioClass d:type=\"cDeltaString\">%1</ScenarioClass>").arg(s.scenarioClass)
          << QStringLiteral("\t<StartTime d:type=\"sFloat32\" d:precision=\"string\">%1</StartTime>").arg(s.startTime)
          << QStringLiteral("\t<DurationMins d:type=\"sInt32\">%1</DurationMins>").arg(s.duration)
          << QStringLiteral("\t<StartDD d:type=\"sInt32\">%1</StartDD>").arg(s.day)
          << QStringLiteral("\t<StartMM d:type=\"sInt32\">%1</StartMM>").arg(s.month)
          << QStringLiteral("\t<StartYYYY d:type=\"sInt32\">%1</StartYYYY>").arg(s.year)
          << QStringLiteral("\t<Season d:type=\"cDeltaString\">%1</Season>").arg(s.season)
          << QStringLiteral("\t<Rating d:type=\"sInt32\">%1</Rating>").arg(s.rating)
          << QStringLiteral("\t<WeatherBlueprint>") << QStringLiteral("\t\t<iBlueprintLibrary-cAbsoluteBlueprintID>")
          << QStringLiteral("\t\t\t<BlueprintID d:type=\"cDeltaString\">%1</BlueprintID>").arg(s.weather)
          << QStringLiteral("\t\t</iBlueprintLibrary-cAbsoluteBlueprintID>") << QStringLiteral("\t</WeatherBlueprint>")
          << QStringLiteral("\t<FrontEndDriverList>") << QStringLiteral("\t\t<sDriverFrontEndDetails>");
    for (int i = 0; i < 40; ++i)
        lines << QStringLiteral("\t\t\t<Padding d:type=\"sInt32\">%1</Padding>").arg(i);
    lines << localized(QStringLiteral("LocoName"), s.locoEnglish, s.locoGermanLine);
    lines << QStringLiteral("\t\t\t<LocoBP>")
          << QStringLiteral("\t\t\t\t<Provider d:type=\"cDeltaString\">%1</Provider>").arg(s.provider)
          << QStringLiteral("\t\t\t\t<Product d:type=\"cDeltaString\">%1</Product>").arg(s.product)
          << QStringLiteral("\t\t\t</LocoBP>");
    lines << localized(QStringLiteral("StartLocation"), s.startEnglish, s.startGermanLine);
    lines << QStringLiteral("\t\t\t<LocoClass d:type=\"cDeltaString\">%1</LocoClass>").arg(s.locoClass)
          << QStringLiteral("\t\t\t<FilePath d:type=\"cDeltaString\">%1</FilePath>").arg(s.filePath)
          << QStringLiteral("\t\t\t") + s.playerDriverLine << QStringLiteral("\t\t</sDriverFrontEndDetails>")
          << QStringLiteral("\t</FrontEndDriverList>") << QStringLiteral("</cScenarioProperties>");
    // Example: with crlf false, the lines are joined with LF, encoded as UTF-8, and one more LF
    // closes the file.
    return lines.join(s.crlf ? QStringLiteral("\r\n") : QStringLiteral("\n")).toUtf8() + "\n";
}

// The arguments are placed English first (%1), then German (%2), although the parameters come in
// the other order. An empty German name yields an empty German element.
inline QByteArray routeXml(const QString& german, const QString& english)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                          "<cRouteProperties xmlns:d=\"http://www.kuju.com/TnT/2003/Delta\" d:version=\"1.0\">\n"
                          "\t<DisplayName>\n\t\t<Localisation-cUserLocalisedString>\n"
                          "\t\t\t<English d:type=\"cDeltaString\">%1</English>\n"
                          "\t\t\t<German d:type=\"cDeltaString\">%2</German>\n"
                          "\t\t</Localisation-cUserLocalisedString>\n\t</DisplayName>\n"
                          "</cRouteProperties>\n")
        .arg(english, german)
        .toUtf8();
}

// A simulator folder below a test's temporary folder.
class SimTree
{
public:
    // Content/Routes is created up front, so the routes folder exists even in a tree with no
    // routes.
    explicit SimTree(const QString& root)
        : m_root(root)
    {
        QDir().mkpath(m_root + QStringLiteral("/Content/Routes"));
    }
    const QString& root() const { return m_root; }

    // Parent folders are created first. A failed open aborts the calling test function through
    // ASSERT_TRUE; otherwise the file is closed when it goes out of scope.
    void write(const QString& relative, const QByteArray& bytes) const
    {
        const QString path = m_root + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The result is relative to the root and has no leading slash, so it can be handed to write.
    QString routeFolder(const QString& route) const { return QStringLiteral("Content/Routes/") + route; }
    // By default the German name is empty and the English name is "Route".
    void addRoute(
        const QString& route, const QString& german = QString(), const QString& english = QStringLiteral("Route"))
    {
        write(routeFolder(route) + QStringLiteral("/RouteProperties.xml"), routeXml(german, english));
    }
    // Creates only the Scenarios folder, giving a route folder with no RouteProperties.xml.
    void addRouteWithoutProperties(const QString& route) const
    {
        QDir().mkpath(m_root + QLatin1Char('/') + routeFolder(route) + QStringLiteral("/Scenarios"));
    }
    void addScenario(const QString& route, const QString& scenario, const ScenarioContent& content = {}) const
    {
        addScenarioBytes(route, scenario, scenarioXml(content));
    }
    // Lets tests write arbitrary bytes, for example malformed XML, in place of generated content.
    void addScenarioBytes(const QString& route, const QString& scenario, const QByteArray& bytes) const
    {
        write(routeFolder(route) + QStringLiteral("/Scenarios/") + scenario + QStringLiteral("/ScenarioProperties.xml"),
            bytes);
    }
    void addProvider(const QString& provider) const { QDir().mkpath(m_root + QStringLiteral("/Assets/") + provider); }

private:
    QString m_root;
};

// Records what the run does to the main window, in order.
class RecordingView : public UpdateRunView
{
public:
    void zeigeArbeitsansicht() override { calls << QStringLiteral("arbeitsansicht"); }
    void stelleHauptfensterWiederHer() override { calls << QStringLiteral("wiederhergestellt"); }
    void setzeStatus(const QString& text) override { calls << QStringLiteral("status ") + text; }
    void setzeFortschritt(int value) override { calls << QStringLiteral("fortschritt %1").arg(value); }
    void zeigeFortschritt() override { calls << QStringLiteral("fortschritt sichtbar"); }
    void zeigeStatistik() override { calls << QStringLiteral("statistik"); }

    // "fortschritt " is 12 characters long, so mid(12) leaves the value: "fortschritt 40" yields
    // "40". The visibility call is skipped because it shares the prefix.
    QStringList progressValues() const
    {
        QStringList values;
        for (const QString& call : calls) {
            if (call.startsWith(QLatin1String("fortschritt ")) && call != QLatin1String("fortschritt sichtbar"))
                values << call.mid(12);
        }
        return values;
    }

    QStringList calls;
};

// All existing rows are removed first, so exactly one row remains. Columns other than
// RWVerzeichnis keep their defaults.
inline void setSimulatorFolder(Database& con, const QString& folder)
{
    con.execute(QStringLiteral("DELETE FROM Systemdaten"));
    con.execute(QStringLiteral("INSERT INTO Systemdaten (RWVerzeichnis) values (:RWVerzeichnis)"),
        { { QStringLiteral("RWVerzeichnis"), folder } });
}

// Runs the update with its two questions answered for the mode.
inline UpdateOutcome runScan(TestContext& t, RecordingView& view, bool neu)
{
    // The first answer is No in new mode and Yes otherwise. The second answer is always Yes. Both
    // are given before the run starts.
    t.dialogs.answer(neu ? DialogAnswer::No : DialogAnswer::Yes);
    t.dialogs.answer(DialogAnswer::Yes);
    return AktualisiereDatenbank(t.context, view);
}

inline QString errorLog(const TestContext& t)
{
    // A missing or unreadable log gives an empty string. The contents are read as Latin-1.
    QFile file(t.programFolder + QStringLiteral("ErrorLog.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll());
}

} // namespace scanfixtures
