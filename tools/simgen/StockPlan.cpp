/*
 * Plans the rolling stock that generated Scenario.bin files name, and decides for each blueprint
 * whether and how it is installed. consistsFor builds consists for a scenario's drivers and
 * registers each vehicle's blueprint, and any reskin, through use(). missingOf reports the
 * registered blueprints placed as Missing, and install() writes every registered blueprint below
 * Assets as placeOf says. Placement comes from a seeded hash of the blueprint key rather than from
 * a generator, so missingOf during generation agrees with install at the end. install must run
 * after the last consistsFor, since it writes only what m_used holds by then.
 */
#include "StockPlan.h"

#include "BlueprintBin.h"

namespace simgen {

namespace {

const char* const kWagons[] = { "Bpmz", "Eaos", "Rgs", "Falns", "Habbins", "Avmz", "Tads", "Sgns" };

// The '|'-joined form is both the m_used key and the text reported in missingStock.
QString keyOf(const QString& provider, const QString& product, const QString& path)
{
    return provider + u'|' + product + u'|' + path;
}

// FNV-1a: stable across Qt versions and runs, unlike qHash.
quint64 hashOf(const QString& text, quint64 seed)
{
    // XOR-ing the seed into the offset basis gives each seed its own placement of the same
    // blueprints.
    quint64 hash = 0xcbf29ce484222325ULL ^ seed;
    for (const char c : text.toUtf8()) {
        hash ^= quint8(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

QString binPath(const QString& path)
{
    QString bin = path;
    bin.replace(u'\\', u'/');
    // Turns "A\B\C.xml" into "A/B/C.bin" by dropping the last four characters, whatever they are.
    return bin.left(bin.size() - 4) + QStringLiteral(".bin");
}

} // namespace

StockPlan::StockPlan(quint64 seed)
    : m_seed(seed)
{
}

void StockPlan::use(const Blueprint& blueprint)
{
    const QString key = keyOf(blueprint.provider, blueprint.product, blueprint.path);
    // The first registration of a key is kept, so a later one with other base fields does not
    // replace it.
    if (!m_used.contains(key))
        m_used.insert(key, blueprint);
}

BinVehicle StockPlan::vehicle(const Loco& loco, const QString& path, Random& random)
{
    const QString provider = QString::fromUtf8(loco.provider);
    // A loco that is not installed leaves the disk provider empty, and placeOf then makes its
    // blueprints Missing.
    const QString disk = loco.installed ? QString::fromUtf8(loco.providerFolder()) : QString();
    const QString product = QString::fromUtf8(loco.product);
    BinVehicle v { provider, product, path, {}, {}, {} };
    use({ provider, disk, product, path, {}, {}, {} });
    // 8% of vehicles get a reskin; the reskin blueprint records the base vehicle's provider,
    // product and path.
    if (random.percent(8)) {
        v.reskinProvider = QStringLiteral("Reskins");
        v.reskinProduct = product + QStringLiteral("_Skins");
        v.reskinPath = path.left(path.size() - 4) + QStringLiteral("_Skin.xml");
        // A reskin's disk provider equals its provider, so it is never missing merely for lack of
        // a folder.
        use({ v.reskinProvider, v.reskinProvider, v.reskinProduct, v.reskinPath, provider, product, path });
    }
    return v;
}

QList<BinConsist> StockPlan::consistsFor(const QList<std::pair<const Loco*, bool>>& drivers, Random& random)
{
    QList<BinConsist> consists;
    for (const auto& [loco, player] : drivers) {
        BinConsist consist;
        consist.driver = player ? BinConsist::Driver::Player : BinConsist::Driver::Ai;
        consist.vehicles.append(vehicle(*loco, QString::fromUtf8(loco->blueprint), random));
        // Zero to eight wagons follow the loco, all under the loco's provider and product.
        const int wagons = random.between(0, 8);
        for (int i = 0; i < wagons; ++i) {
            const QString name = QString::fromLatin1(random.pick(std::span<const char* const>(kWagons)));
            consist.vehicles.append(
                vehicle(*loco, QStringLiteral("RailVehicles\\Wagons\\%1\\%1.xml").arg(name), random));
        }
        consists.append(consist);
    }
    // 40% of scenarios with drivers get an extra consist without a driver, one to five wagons
    // under the first driver's loco.
    if (!drivers.isEmpty() && random.percent(40)) {
        const Loco* loco = drivers.front().first;
        BinConsist standing;
        standing.driver = BinConsist::Driver::None;
        for (int i = random.between(1, 5); i > 0; --i) {
            const QString name = QString::fromLatin1(random.pick(std::span<const char* const>(kWagons)));
            standing.vehicles.append(
                vehicle(*loco, QStringLiteral("RailVehicles\\Wagons\\%1\\%1.xml").arg(name), random));
        }
        consists.append(standing);
    }
    return consists;
}

StockPlan::Place StockPlan::placeOf(const Blueprint& blueprint) const
{
    if (blueprint.diskProvider.isEmpty())
        return Place::Missing;
    // The roll runs from 0 to 99: below 3 (below 15 for reskins) is Missing, then up to 54 Loose,
    // 55 to 66 LooseOtherCase, 67 to 84 ProductArchive, and 85 to 99 SubFolderArchive. A roll of
    // 10 is Missing for a reskin but Loose otherwise.
    const int roll = int(hashOf(keyOf(blueprint.provider, blueprint.product, blueprint.path), m_seed) % 100);
    // Reskins are missing more often: players forget them.
    const bool reskin = blueprint.provider == QLatin1String("Reskins");
    if (roll < (reskin ? 15 : 3))
        return Place::Missing;
    if (roll < 55)
        return Place::Loose;
    if (roll < 67)
        return Place::LooseOtherCase;
    if (roll < 85)
        return Place::ProductArchive;
    return Place::SubFolderArchive;
}

QStringList StockPlan::missingOf(const QList<BinConsist>& consists) const
{
    QStringList missing;
    const auto check = [&](const QString& provider, const QString& product, const QString& path) {
        // An empty provider means the vehicle has no reskin, so there is nothing to check.
        if (provider.isEmpty())
            return;
        const QString key = keyOf(provider, product, path);
        const auto blueprint = m_used.constFind(key);
        // Only registered keys are checked; each missing key is listed once, in order of first
        // appearance.
        if (blueprint != m_used.constEnd() && placeOf(*blueprint) == Place::Missing && !missing.contains(key))
            missing.append(key);
    };
    for (const BinConsist& consist : consists) {
        for (const BinVehicle& v : consist.vehicles) {
            check(v.provider, v.product, v.path);
            check(v.reskinProvider, v.reskinProduct, v.reskinPath);
        }
    }
    return missing;
}

void StockPlan::install(TreeWriter& writer) const
{
    QMap<QString, QList<ZipEntry>> archives; // relative path -> entries
    for (const Blueprint& blueprint : m_used) {
        const QString product = QStringLiteral("Assets/%1/%2/").arg(blueprint.diskProvider, blueprint.product);
        const QString bin = binPath(blueprint.path);
        // The blueprint bytes are built even for a Missing placement, and are then unused.
        const QByteArray bytes = blueprintBin(
            generatedBlueprint(blueprint.path, blueprint.baseProvider, blueprint.baseProduct, blueprint.basePath));
        switch (placeOf(blueprint)) {
        case Place::Missing:
            break;
        case Place::Loose:
            writer.file(product + bin, bytes);
            break;
        case Place::LooseOtherCase: {
            // Only the file's own name: other folders in other case would stand beside the real ones.
            const qsizetype slash = bin.lastIndexOf(u'/');
            writer.file(product + bin.left(slash + 1) + bin.mid(slash + 1).toLower(), bytes);
            break;
        }
        case Place::SubFolderArchive:
            // "RailVehicles/Wagons/Eaos/Eaos.bin" goes into
            // "<product>RailVehicles/RailVehicles.AP" as the entry "Wagons/Eaos/Eaos.bin".
            if (const qsizetype slash = bin.indexOf(u'/'); slash > 0) {
                const QString folder = bin.left(slash);
                archives[product + folder + u'/' + folder + QStringLiteral(".AP")].append(
                    { bin.mid(slash + 1), bytes });
                break;
            }
            [[fallthrough]]; // a blueprint right in the product folder has no sub-folder
        case Place::ProductArchive:
            archives[product + blueprint.product + QStringLiteral("_Stock.ap")].append(
                { QString(bin).replace(u'/', u'\\').toUpper(), bytes });
            break;
        }
    }
    // Each archive is written once, after all its entries have been collected.
    for (auto it = archives.constBegin(); it != archives.constEnd(); ++it)
        writer.archive(it.key(), it.value());
}

} // namespace simgen
