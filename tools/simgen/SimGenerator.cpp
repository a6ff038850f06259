/*
 * Writes a simulator folder tree on disk through one TreeBuilder and returns a GeneratedTree
 * describing what the content scan should find in it. build() writes a placeholder executable and
 * Content/Routes first. It then adds each route with its regular scenarios, then the edge-case
 * scenarios and the routes without properties. After that come the route archives, the scenario
 * cache, the assets and the manuals. Several Random streams are seeded from the one option seed,
 * and each feeds only one kind of choice (layout, packing, stock, simulator records, refusals), so
 * switching one option on leaves the draws of the others alone. Route archive entries and used
 * locos are only collected while routes and scenarios are added, so the steps that write them must
 * run after every addScenario.
 */
#include "SimGenerator.h"

#include "EdgeCases.h"
#include "RouteFile.h"
#include "ScanExpectations.h"
#include "ScenarioPlanner.h"
#include "SimResults.h"
#include "StockPlan.h"
#include "TinyPng.h"
#include "TreeWriter.h"

#include <QFile>

#include <cmath>

namespace {

using namespace simgen;

// Relative to the simulator folder and ending in a slash, so a route folder name can be appended
// directly.
const QString kRoutes = QStringLiteral("Content/Routes/");
// Name of the single archive each packed route keeps in its own folder, shared by its properties,
// information files and route-archived scenarios.
const QString kRouteArchive = QStringLiteral("MainContent.ap");
const QByteArray kMapPicture = "Streckenkarte.png";

// Drawn from no generator, so that packing a route's pictures shifts no other choice.
quint32 mapColour(int routeIndex)
{
    // Route 0 gives 0x2E6B3F and route 1 gives 0x2E6B3F + 0x0B1D07 = 0x398846; the mask keeps only
    // the low 24 bits so the value stays an RGB colour.
    return quint32(0x2E6B3F + routeIndex * 0x0B1D07) & 0xFFFFFF;
}

// Matches the English theme name exactly; when no theme matches, the first theme is returned, so
// the caller always gets a reference.
const RouteTheme& themeNamed(QByteArrayView english)
{
    for (const RouteTheme& theme : routeThemes()) {
        if (english == theme.english)
            return theme;
    }
    return routeThemes().front();
}

// Everything one run carries from route to route.
class TreeBuilder
{
public:
    // Each stream mixes the seed with its own constant and shift, so the streams differ from each
    // other yet stay fixed for a given seed; m_stock takes the raw seed for its hash-based
    // placement.
    TreeBuilder(const QString& folder, const SimGenOptions& options)
        : m_writer(folder)
        , m_options(options)
        , m_random(0x5EED0000ULL ^ (quint64(options.seed) << 17) ^ options.seed)
        , m_packRandom(0xA9C4ED00ULL ^ (quint64(options.seed) << 21) ^ options.seed)
        , m_stockRandom(0x57C0C400ULL ^ (quint64(options.seed) << 19) ^ options.seed)
        , m_stock(options.seed)
        , m_resultRandom(0x5C0BE000ULL ^ (quint64(options.seed) << 23) ^ options.seed)
        , m_refuseRandom(0x2EF05E00ULL ^ (quint64(options.seed) << 25) ^ options.seed)
        , m_root(folder)
    {
    }

    GeneratedTree build();

private:
    // The route as later steps need it: its folder below Content/Routes (the GUID text, possibly
    // with a suffix) and a theme pointing into routeThemes().
    struct Route
    {
        QString folder;
        const RouteTheme* theme = nullptr;
    };

    Route addRoute(int index);
    void addScenario(const Route& route, ScenarioSpec spec, ExpectedOutcome outcome);
    // Recorded, or refused for one of the scan's reasons as the refused share draws it.
    ExpectedOutcome drawRefusal(ScenarioSpec& spec);
    void addRoutesWithoutProperties();
    void addAssets();
    void addManuals();
    void writeProperties(const QString& path, const QByteArray& bytes);
    // Draws from m_packRandom on each call while packedShare is positive, so the number and order
    // of calls shape every later packing choice.
    bool packNext();
    QString entrySpelling(const QString& scenarioFolder, const QString& fileName);
    void writeRouteArchives();
    // Records each driver's loco so addAssets can write its information files.
    void remember(const ScenarioSpec& spec);
    // The scenario's Scenario.bin, when rolling stock is asked for; empty otherwise.
    QByteArray scenarioBinFor(const ScenarioSpec& spec, GeneratedScenario& scenario);
    void addSimulatorRecords(GeneratedScenario& scenario, bool hasFolder);
    void writeSimulatorCache();

    TreeWriter m_writer;
    SimGenOptions m_options;
    // Every step forks its own generator from this one instead of drawing details from it
    // directly.
    Random m_random;
    GeneratedTree m_tree;
    QList<const Loco*> m_usedLocos; // in order of first use, so the asset folders come out the same
    // Only packing draws from this one, so trees without packed files stay as they always were.
    Random m_packRandom;
    QMap<QString, QList<ZipEntry>> m_routeArchives; // route folder -> entries of its archive
    // Only rolling stock draws from this one, so trees without it stay as they always were.
    Random m_stockRandom;
    StockPlan m_stock;
    // Only the simulator's own records draw from this one.
    Random m_resultRandom;
    // Only the choice of refused regular scenarios draws from this one.
    Random m_refuseRandom;
    // Absolute folder, needed to open written files directly for setting their modification time.
    QString m_root;
    // Filled in addSimulatorRecords and, with edge cases, in writeSimulatorCache before the cache
    // file is written.
    std::vector<SimResult> m_results;
};

GeneratedTree TreeBuilder::build()
{
    // An empty placeholder file at the root of the tree.
    m_writer.file(QStringLiteral("RailWorks.exe"), QByteArray());
    m_writer.folder(kRoutes);

    QList<Route> routes;
    // Stops adding routes once the writer reports a failure; the first failing file comes back in
    // m_tree.error.
    for (int r = 0; r < m_options.routes && !m_writer.failed(); ++r) {
        routes.append(addRoute(r));
        // One fork per route serves all its regular scenarios; it is forked after addRoute, which
        // takes its own fork first.
        Random random = m_random.fork();
        for (int s = 0; s < m_options.scenariosPerRoute && !m_writer.failed(); ++s) {
            ScenarioSpec spec = regularScenario(*routes.back().theme, random);
            // The refusal is drawn after the spec, and it may alter the spec before it is written.
            const ExpectedOutcome outcome = drawRefusal(spec);
            addScenario(routes.back(), spec, outcome);
        }
    }

    if (m_options.edgeCases) {
        // Edge cases go round-robin over the routes: with three routes, the first, fourth and
        // seventh edge cases land on the first route. With no routes they are skipped, while the
        // routes without properties are still added.
        if (!routes.isEmpty()) {
            int next = 0;
            for (EdgeCase edgeCase : allEdgeCases()) {
                const Route& route = routes[next++ % routes.size()];
                Random random = m_random.fork();
                ScenarioSpec spec = regularScenario(*route.theme, random);
                const ExpectedOutcome outcome = applyEdgeCase(edgeCase, spec);
                addScenario(route, spec, outcome);
            }
        }
        addRoutesWithoutProperties();
        // Loose files beside the route folders are not routes.
        m_writer.file(kRoutes + QStringLiteral("desktop.ini"), "[.ShellClassInfo]\r\nIconResource=RailWorks.exe,0\r\n");
    }
    // Must follow every addRoute and addScenario, since those only collect archive entries in
    // m_routeArchives.
    writeRouteArchives();
    // Runs after all scenarios because m_results fills as each scenario gets its simulator
    // records.
    writeSimulatorCache();

    // Comes after the scenarios because m_usedLocos is filled by remember() during addScenario.
    addAssets();
    addManuals();
    m_tree.error = m_writer.error();
    return m_tree;
}

// The unit draw divided by the share indexes the reasons, so each reason takes one share-sized
// slice. With refusedShare 0.1, a draw of 0.23 gives index 2, while a draw of 0.73 gives index 7
// and stays Recorded unless there are more than seven reasons.
ExpectedOutcome TreeBuilder::drawRefusal(ScenarioSpec& spec)
{
    // A share of zero or less draws nothing from m_refuseRandom, so that stream is left untouched.
    if (m_options.refusedShare <= 0)
        return ExpectedOutcome::Recorded;
    const std::span<const EdgeCase> reasons = refusalReasons();
    const auto reason = std::size_t(m_refuseRandom.unit() / m_options.refusedShare);
    return reason < reasons.size() ? applyEdgeCase(reasons[reason], spec) : ExpectedOutcome::Recorded;
}

TreeBuilder::Route TreeBuilder::addRoute(int index)
{
    Random random = m_random.fork();
    RouteSpec spec;
    spec.guid = Guid::make(random);
    spec.theme = &random.pick(routeThemes());
    // With edge cases, routes 1 and 2 take fixed themes so that their special names and pictures
    // below match those themes.
    if (m_options.edgeCases && (index == 1 || index == 2))
        spec.theme = &themeNamed(index == 1 ? "West Somerset Railway" : "Black Forest Railway");
    spec.preloadSets = random.between(4, 90);
    spec.lineEnds = random.percent(50) ? LineEnds::Lf : LineEnds::CrLf;
    spec.fillSeed = random.next();

    const RouteTheme& theme = *spec.theme;
    // About 30% of routes add an era suffix to whichever of the two names exist.
    const bool era = random.percent(30);
    QByteArray german = theme.german;
    QByteArray english = theme.english;
    if (era && !german.isEmpty())
        german += " (Epoche IV)";
    if (era && !english.isEmpty())
        english += " (Era IV)";
    // 40% of routes with a German name drop the English one, leaving only German.
    if (!german.isEmpty() && random.percent(40))
        english.clear();
    spec.displayName = { english, german };

    // The route folder is the GUID text of the route.
    Route route { QString::fromLatin1(spec.guid.text()), spec.theme };
    // The picture is drawn before the edge-case overrides, so the random stream advances the same
    // way for every route.
    QByteArray picture = tinyPng(64, 32, quint32(random.next() & 0xFFFFFF));
    // Route 1 gets a ".1" folder suffix and no picture; route 2 gets names with umlauts and a
    // non-PNG picture.
    if (m_options.edgeCases && index == 1) {
        // A copied route folder; the name given in English only, with an apostrophe.
        route.folder += QStringLiteral(".1");
        spec.displayName = { "Brunel's Riviera Line", {} };
        picture.clear();
    } else if (m_options.edgeCases && index == 2) {
        spec.displayName = { "Hoellental South", "Höllentalbahn Süd, Großraum Öhringen" };
        picture = QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11); // a JPEG saved under the PNG name
    }

    const QString base = kRoutes + route.folder + u'/';
    // One packing draw per route decides whether RouteProperties.xml goes into the route archive
    // or lies loose.
    const bool packed = packNext();
    if (packed) {
        const QByteArray bytes = routePropertiesFile(spec);
        m_routeArchives[route.folder].append(
            { entrySpelling(QString(), QStringLiteral("RouteProperties.xml")), bytes });
        // Packed bytes count towards the total just as loose ones do through writeProperties.
        m_tree.totalPropertiesBytes += bytes.size();
        m_tree.packedRoutes.insert(route.folder, base + kRouteArchive);
    } else {
        writeProperties(base + QStringLiteral("RouteProperties.xml"), routePropertiesFile(spec));
    }
    // A packed route keeps its pictures and descriptions in its archive too; each description there
    // shows a map packed beside it.
    const auto information = [&](const QString& relative, const QByteArray& bytes) {
        if (packed)
            m_routeArchives[route.folder].append({ relative, bytes });
        else
            m_writer.file(base + relative, bytes);
    };
    // A loose description gets only its HTML; a packed one also gets a map picture beside it,
    // which the HTML refers to by kMapPicture.
    const auto description = [&](const QString& language, bool german) {
        const QString folder = QStringLiteral("RouteInformation/%1/").arg(language);
        if (!packed) {
            information(folder + QStringLiteral("Description.html"), routeDescriptionHtml(spec, german));
            return;
        }
        information(folder + QStringLiteral("Description.html"), routeDescriptionHtml(spec, german, kMapPicture));
        // The colour comes from mapColour rather than from random, so packing a route draws
        // nothing extra from its fork.
        information(folder + QString::fromLatin1(kMapPicture), tinyPng(48, 48, mapColour(index)));
    };
    // The picture is empty only for edge-case route 1.
    if (!picture.isEmpty())
        information(QStringLiteral("RouteInformation/image.png"), picture);
    // A roll of 1 to 60 gives one description under one of four spellings of the language folder,
    // 61 to 80 gives both De and En, and 81 to 100 gives none.
    const int descriptions = random.between(1, 100);
    if (descriptions <= 60) {
        static const char* const languages[] = { "De", "de", "En", "en" };
        const QString language = QString::fromLatin1(random.pick(std::span<const char* const>(languages)));
        // The text is German when the folder starts with D in either case.
        description(language, language.startsWith(u'D', Qt::CaseInsensitive));
    } else if (descriptions <= 80) {
        description(QStringLiteral("De"), true);
        description(QStringLiteral("En"), false);
    }
    // The Scenarios folder is created even for a route that gets no scenarios.
    m_writer.folder(base + QStringLiteral("Scenarios"));

    m_tree.routeFolders.append(route.folder);
    // The expected name is derived from the display name after the edge-case overrides, so it
    // matches what was written.
    m_tree.expectedRouteNames.insert(route.folder, expectedRouteName(spec.displayName));
    return route;
}

void TreeBuilder::addScenario(const Route& route, ScenarioSpec spec, ExpectedOutcome outcome)
{
    GeneratedScenario scenario;
    scenario.routeFolder = route.folder;
    // The scenario folder is the GUID text of the scenario spec.
    scenario.scenarioFolder = QString::fromLatin1(spec.guid.text());
    scenario.outcome = outcome;
    scenario.scenarioClassCode = QString::fromLatin1(spec.classCode);

    const QString folder = kRoutes + route.folder + QStringLiteral("/Scenarios/") + scenario.scenarioFolder;
    bool hasFolder = true;
    // This branch makes no packing draw and does not call remember, so the scenario's locos add no
    // assets.
    if (outcome == ExpectedOutcome::NoPropertiesFile) {
        // The simulator's own files stay; only the properties file is gone.
        m_writer.file(folder + QStringLiteral("/Scenario.bin"), QByteArray());
    } else if (packNext()) {
        // The Scenario.bin is built before the properties, so draws from m_stockRandom keep the
        // same order in every branch.
        const QByteArray bin = scenarioBinFor(spec, scenario);
        const QByteArray bytes = scenarioPropertiesFile(spec);
        m_tree.totalPropertiesBytes += bytes.size();
        // The share is rounded to a whole percent: 0.5 becomes percent(50), and 0.004 becomes
        // percent(0).
        if (m_packRandom.percent(int(std::lround(m_options.inRouteArchiveShare * 100)))) {
            // Only in the route's archive: the scenario has no folder on disk.
            hasFolder = false;
            scenario.entry = entrySpelling(scenario.scenarioFolder, QStringLiteral("ScenarioProperties.xml"));
            scenario.archive = kRoutes + route.folder + u'/' + kRouteArchive;
            m_routeArchives[route.folder].append({ scenario.entry, bytes });
            // The archive gets a Scenario.bin entry only when rolling stock produced one.
            if (!bin.isEmpty()) {
                m_routeArchives[route.folder].append(
                    { QStringLiteral("Scenarios/%1/Scenario.bin").arg(scenario.scenarioFolder), bin });
            }
        } else {
            // Beside its other files in its own folder; the folder name may differ in case there.
            const QString spelt
                = m_packRandom.percent(50) ? scenario.scenarioFolder.toUpper() : scenario.scenarioFolder;
            scenario.entry = entrySpelling(spelt, QStringLiteral("ScenarioProperties.xml"));
            scenario.archive = folder
                + (m_packRandom.percent(50) ? QStringLiteral("/ScenarioContent.ap") : QStringLiteral("/Scenario.AP"));
            // Written even when empty, that is, when rolling stock is off.
            m_writer.file(folder + QStringLiteral("/Scenario.bin"), bin);
            m_writer.archive(scenario.archive, { { scenario.entry, bytes } });
        }
        // Locos are remembered only for scenarios that have a properties file, in both the packed
        // and the loose branch.
        remember(spec);
    } else {
        writeProperties(folder + QStringLiteral("/ScenarioProperties.xml"), scenarioPropertiesFile(spec));
        if (const QByteArray bin = scenarioBinFor(spec, scenario); !bin.isEmpty())
            m_writer.file(folder + QStringLiteral("/Scenario.bin"), bin);
        remember(spec);
    }
    // Expected values are set only for Recorded scenarios. If several drivers are players, the
    // last one's loco and start point are kept.
    if (outcome == ExpectedOutcome::Recorded) {
        for (const Driver& driver : spec.drivers) {
            if (!driver.player)
                continue;
            scenario.expectedLok = expectedLocoName(driver.locoName);
            scenario.expectedStartPoint = expectedStartPoint(driver.startLocation);
        }
        scenario.expectedName = expectedScenarioName(spec.displayName);
    }
    // Called for every scenario, refused ones included, so the draw count of m_resultRandom does
    // not depend on the outcome.
    addSimulatorRecords(scenario, hasFolder);
    m_tree.scenarios.append(scenario);
}

void TreeBuilder::addSimulatorRecords(GeneratedScenario& scenario, bool hasFolder)
{
    // Per scenario the draw order is: the result check, the result details, then the save check
    // and the save moment.
    if (m_options.resultShare > 0 && m_resultRandom.unit() < m_options.resultShare) {
        const SimResult result = drawResult(m_resultRandom, scenario.routeFolder, scenario.scenarioFolder);
        scenario.simCompletion = QString::fromLatin1(result.completion);
        scenario.simScore = result.score;
        scenario.simMedals = result.medals;
        m_results.push_back(result);
    }
    // A save lies in the scenario's folder; a scenario only in its route's archive has none to hold it.
    // The draws are made either way, so that packing shifts no other save.
    if (m_options.saveShare <= 0)
        return;
    const bool saved = m_resultRandom.unit() < m_options.saveShare;
    const QDateTime moment = saveMoment(m_resultRandom);
    if (!saved || !hasFolder)
        return;
    // The save lies inside the scenario folder on disk, beside its Scenario.bin.
    const QString relative = kRoutes + scenario.routeFolder + QStringLiteral("/Scenarios/") + scenario.scenarioFolder
        + QStringLiteral("/CurrentSave.bin");
    m_writer.file(relative, currentSaveFile());
    scenario.savedAt = moment;
    // The file time is set afterwards through the absolute path, because the writer is given paths
    // relative to m_root.
    QFile file(m_root + u'/' + relative);
    // Skipped when the writer has failed or the file cannot be opened.
    if (!m_writer.failed() && file.open(QIODevice::ReadWrite))
        file.setFileTime(scenario.savedAt, QFileDevice::FileModificationTime);
}

void TreeBuilder::writeSimulatorCache()
{
    // With no result share, neither the extra entries nor the cache file are drawn or written.
    if (m_options.resultShare <= 0)
        return;
    // The simulator keeps the entries of routes it no longer has until it rewrites the file.
    if (m_options.edgeCases) {
        // Two entries for route and scenario GUIDs that exist nowhere in the tree, drawn from
        // m_resultRandom after all real scenarios.
        for (int i = 0; i < 2; ++i) {
            const QString route = QString::fromLatin1(Guid::make(m_resultRandom).text());
            m_results.push_back(
                drawResult(m_resultRandom, route, QString::fromLatin1(Guid::make(m_resultRandom).text())));
        }
    }
    // Writing the cache draws further ids and ratings from m_resultRandom, after all other draws
    // from that stream.
    m_writer.file(QStringLiteral("Content/SDBCache.bin"), sdbCacheFile(m_results, m_resultRandom));
}

void TreeBuilder::addRoutesWithoutProperties()
{
    // The theme, both folder GUIDs and both pictures come from a single fork.
    Random random = m_random.fork();
    const RouteTheme& theme = random.pick(routeThemes());

    // A route whose properties file is gone but whose scenarios are still in place.
    const Route orphan { QString::fromLatin1(Guid::make(random).text()), &theme };
    m_writer.file(kRoutes + orphan.folder + QStringLiteral("/RouteInformation/image.png"),
        tinyPng(64, 32, quint32(random.next() & 0xFFFFFF)));
    // Going through addScenario means packing, stock and simulator records apply to this scenario
    // as to any other.
    addScenario(orphan, regularScenario(theme, random), ExpectedOutcome::RouteNotScanned);
    m_tree.scenarios.back().expectedLok.clear();
    m_tree.scenarios.back().expectedStartPoint.clear();
    m_tree.scenarios.back().expectedName.clear();

    // A half-deleted route: only its picture is left.
    const QString empty = QString::fromLatin1(Guid::make(random).text());
    m_writer.file(kRoutes + empty + QStringLiteral("/RouteInformation/image.png"),
        tinyPng(64, 32, quint32(random.next() & 0xFFFFFF)));

    // Both folders count as route folders, and both are listed as lacking properties.
    for (const QString& folder : { orphan.folder, empty }) {
        m_tree.routeFolders.append(folder);
        m_tree.routesWithoutProperties.append(folder);
    }
}

void TreeBuilder::remember(const ScenarioSpec& spec)
{
    for (const Driver& driver : spec.drivers) {
        // Locos are kept in order of first use; a repeat is skipped.
        if (!m_usedLocos.contains(driver.loco))
            m_usedLocos.append(driver.loco);
    }
}

QByteArray TreeBuilder::scenarioBinFor(const ScenarioSpec& spec, GeneratedScenario& scenario)
{
    // Without rolling stock nothing is drawn from m_stockRandom, so trees without it keep their
    // draws.
    if (!m_options.rollingStock)
        return {};
    QList<std::pair<const Loco*, bool>> drivers;
    for (const Driver& driver : spec.drivers)
        drivers.append({ driver.loco, driver.player });
    const QList<BinConsist> consists = m_stock.consistsFor(drivers, m_stockRandom);
    // The missing stock covers all consists; the flag below checks only the player's consist.
    scenario.missingStock = m_stock.missingOf(consists);
    for (const BinConsist& consist : consists) {
        if (consist.driver == BinConsist::Driver::Player)
            scenario.playerStockMissing = !m_stock.missingOf({ consist }).isEmpty();
    }
    // Most scenarios are small, a few carry much scenery.
    const double share = m_stockRandom.unit();
    const QByteArray bytes = scenarioBin(consists, 20000 + qint64(share * share * 280000));
    m_tree.totalScenarioBinBytes += bytes.size();
    return bytes;
}

void TreeBuilder::addAssets()
{
    // Created whether or not any loco is installed.
    m_writer.folder(QStringLiteral("Assets/Kuju/RailSimulatorCore"));
    Random random = m_random.fork();
    QMap<QString, QList<ZipEntry>> productArchives; // archive in a product folder -> its entries
    for (const Loco* loco : std::as_const(m_usedLocos)) {
        // A loco that is not installed gets no information files.
        if (!loco->installed)
            continue;
        // The file path begins with the provider as the scenario spells it; on disk it may differ in case.
        const QByteArray path = loco->filePath().mid(qstrlen(loco->provider));
        const QString info = QStringLiteral("Assets/")
            + QString::fromUtf8(loco->providerFolder() + path).replace(u'\\', u'/')
            + QStringLiteral("/LocoInformation/");
        QList<ZipEntry> files { { QStringLiteral("Image.png"), tinyPng(32, 16, quint32(random.next() & 0xFFFFFF)) } };
        // A German description is added only when the loco has a non-empty German name.
        if (loco->german[0] != '\0') {
            files.append({ QStringLiteral("De/Description.html"),
                QByteArray("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n</head>\n<body>\n<h1>")
                    + loco->german + "</h1>\n</body>\n</html>\n" });
        }
        // One packing draw per installed loco; an unpacked loco's files go loose into its
        // LocoInformation folder.
        if (!packNext()) {
            for (const ZipEntry& file : std::as_const(files))
                m_writer.file(info + file.name, file.bytes);
            continue;
        }
        // Packed in an archive lying in the product folder, named relative to that folder.
        const QString product = QStringLiteral("Assets/%1/%2/")
                                    .arg(QString::fromUtf8(loco->providerFolder()), QString::fromUtf8(loco->product));
        const QString archive = product + QString::fromUtf8(loco->product) + QStringLiteral("Assets.ap");
        for (const ZipEntry& file : std::as_const(files))
            productArchives[archive].append({ info.mid(product.size()) + file.name, file.bytes });
        // The key drops the trailing slash, giving the folder form that GeneratedTree documents.
        m_tree.packedLocoInformation.insert(info.chopped(1), archive);
    }
    // Archives are written only after all locos, so locos of one product share a single archive.
    for (auto it = productArchives.constBegin(); it != productArchives.constEnd(); ++it)
        m_writer.archive(it.key(), it.value());
    if (m_options.rollingStock)
        m_stock.install(m_writer);
}

void TreeBuilder::addManuals()
{
    static const char* const manuals[] = {
        "Manuals/BR218_Handbuch.pdf",
        "Manuals/DE/BR111_Bedienungsanleitung.pdf",
        "Manuals/EN/BR111_Manual.pdf",
        "Manuals/Kuju/Class 66 Driver Manual.pdf",
    };
    // Each manual is written as an empty file under Manuals.
    for (const char* manual : manuals)
        m_writer.file(QString::fromLatin1(manual), QByteArray());
}

bool TreeBuilder::packNext()
{
    // A share of zero or less makes no draw, leaving m_packRandom untouched.
    return m_options.packedShare > 0 && m_packRandom.unit() < m_options.packedShare;
}

// The entry's name as packing tools write it: "/" or "\" between the parts, the file name now and
// then in other letters.
QString TreeBuilder::entrySpelling(const QString& scenarioFolder, const QString& fileName)
{
    // An empty scenario folder gives the bare file name, as used for RouteProperties.xml in a
    // route's archive.
    QString name
        = scenarioFolder.isEmpty() ? fileName : QStringLiteral("Scenarios/%1/%2").arg(scenarioFolder, fileName);
    // For folder F, case 2 turns "Scenarios/F/ScenarioProperties.xml" into
    // "scenarios\F/scenarioproperties.xml", because only the prefix slash is replaced. Case 1 uses
    // backslashes throughout, case 3 upper-cases the file name, and any other draw leaves the name
    // as it is.
    switch (m_packRandom.between(1, 4)) {
    case 1:
        name.replace(u'/', u'\\');
        break;
    case 2:
        name.replace(fileName, fileName.toLower());
        name.replace(QStringLiteral("Scenarios/"), QStringLiteral("scenarios\\"));
        break;
    case 3:
        name.replace(fileName, fileName.toUpper());
        break;
    default:
        break;
    }
    return name;
}

void TreeBuilder::writeRouteArchives()
{
    // Archives are written in the map's key order, that is, sorted by route folder name.
    for (auto it = m_routeArchives.constBegin(); it != m_routeArchives.constEnd(); ++it)
        m_writer.archive(kRoutes + it.key() + u'/' + kRouteArchive, it.value());
}

void TreeBuilder::writeProperties(const QString& path, const QByteArray& bytes)
{
    // Counts the bytes towards the properties total, for loose properties files.
    m_writer.file(path, bytes);
    m_tree.totalPropertiesBytes += bytes.size();
}

} // namespace

GeneratedTree generateSimulatorTree(const QString& simulatorFolder, const SimGenOptions& options)
{
    // Builds and writes the whole tree in one call; the builder is not kept afterwards.
    return TreeBuilder(simulatorFolder, options).build();
}
