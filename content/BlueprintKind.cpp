/*
 * Reads what an installed rolling-stock blueprint builds, from its compiled binary file or its XML
 * source, and follows a reskin to its base. readBlueprintFile builds the asset path from a
 * BlueprintId, tries ".bin" before ".xml" through findAssetFile, and hands the bytes to
 * readBinBlueprint or readXmlBlueprint, which both fill a BlueprintFile. readInstalledBlueprint
 * turns that into an InstalledBlueprint, reading a second file when the first is a reskin, and
 * installedBlueprintKind keeps only its kind. Problems travel as translated German text through
 * the optional `problem` pointer.
 */
#include "content/BlueprintKind.h"

#include "common/FkError.h"
#include "content/ContentFile.h"
#include "content/InstalledStock.h"
#include "content/serz/SerzReader.h"

#include <QCoreApplication>
#include <pugixml.hpp>

namespace {

// The root element of a blueprint file names what it builds. Learnt from the peer tools' readers
// (LocoSwap's AvailableVehicle, Railworks Forge's blueprint factory): the file's Blueprint element
// holds one of these.
BlueprintKind kindOfBlueprintElement(std::string_view name)
{
    if (name == "cEngineBlueprint")
        return BlueprintKind::Engine;
    if (name == "cWagonBlueprint")
        return BlueprintKind::Wagon;
    if (name == "cTenderBlueprint")
        return BlueprintKind::Tender;
    return BlueprintKind::Unknown;
}
// Not a kind of its own: a reskin's element is accepted as the blueprint element beside the three
// kinds, and its kind later comes from the base it names.
constexpr std::string_view kReskin = "cReskinBlueprint";

// What one blueprint file says, before a reskin is followed to its base.
struct BlueprintFile
{
    BlueprintKind kind = BlueprintKind::Unknown;
    bool reskin = false;
    BlueprintId reskinBase; // ReskinAssetBpId
    QString name;
    QList<std::pair<QString, QString>> displayNames;
    std::vector<double> cargoLevels;
    int childEntities = 0;
};

QString textOf(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// The binary form, read record by record.
BlueprintFile readBinBlueprint(const QByteArray& bytes, const QString& fileName)
{
    BlueprintFile file;
    SerzReader reader(bytes, fileName);
    int blueprintDepth = 0; // of the kind's element
    int displayDepth = 0; // of DisplayName
    int reskinIdDepth = 0; // of ReskinAssetBpId
    int cargoDepth = 0; // of the first CargoDef
    bool cargoSeen = false;
    // Elements before the blueprint element are skipped, and the loop ends at End or when the
    // blueprint element closes. Example: with the blueprint element at depth 2, DisplayName and
    // ReskinAssetBpId count only at depth 3, while CargoDef and child entities may sit at any
    // depth below it.
    for (SerzEvent event = reader.next(); event != SerzEvent::End; event = reader.next()) {
        const int depth = reader.depth();
        const std::string_view name = reader.name();
        if (event == SerzEvent::Open) {
            // The first element naming an engine, wagon, tender or reskin becomes the blueprint
            // element.
            if (blueprintDepth == 0) {
                const BlueprintKind kind = kindOfBlueprintElement(name);
                if (kind != BlueprintKind::Unknown || name == kReskin) {
                    blueprintDepth = depth;
                    file.kind = kind;
                    file.reskin = name == kReskin;
                }
                continue;
            }
            // The branches are tried in order, so an element taken by an earlier branch is not
            // counted by a later one: each element directly under the first CargoDef adds a cargo
            // level of 0.
            if (depth == blueprintDepth + 1 && name == "DisplayName")
                displayDepth = depth;
            else if (depth == blueprintDepth + 1 && name == "ReskinAssetBpId")
                reskinIdDepth = depth;
            else if (!cargoSeen && name == "CargoDef") {
                // Only the first CargoDef is used; cargoSeen stays true after it closes, so a
                // later CargoDef starts no new list.
                cargoDepth = depth;
                cargoSeen = true;
            } else if (cargoDepth && depth == cargoDepth + 1)
                file.cargoLevels.push_back(0);
            else if (name == "cEntityContainerBlueprint::sChild")
                ++file.childEntities;
        } else if (event == SerzEvent::Close) {
            // Closing the element a tracker holds resets that tracker to 0; closing the blueprint
            // element ends the read, so anything after it is ignored.
            if (depth == displayDepth)
                displayDepth = 0;
            else if (depth == reskinIdDepth)
                reskinIdDepth = 0;
            else if (depth == cargoDepth)
                cargoDepth = 0;
            else if (depth == blueprintDepth)
                break;
        } else if (event == SerzEvent::Value || event == SerzEvent::Array) {
            if (blueprintDepth == 0)
                continue;
            const bool text = event == SerzEvent::Value && reader.type() == SerzType::String;
            // A value or array directly under CargoDef is a definition too and adds a level; a
            // numeric InitialLevel then overwrites the latest level. Example: definitions with
            // InitialLevel 0.5 and with none give levels 0.5 and 0.
            if (cargoDepth && depth == cargoDepth + 1)
                file.cargoLevels.push_back(0);
            else if (cargoDepth && name == "InitialLevel" && event == SerzEvent::Value && !text
                && !file.cargoLevels.empty())
                file.cargoLevels.back() = reader.number();
            else if (text && depth == blueprintDepth + 1 && name == "Name")
                file.name = reader.textAsQString();
            else if (text && displayDepth && name != "Key" && !reader.text().empty())
                file.displayNames.append({ textOf(name), reader.textAsQString() });
            else if (text && reskinIdDepth) {
                // Taken at any depth inside ReskinAssetBpId; a later element of the same name
                // replaces an earlier one.
                if (name == "Provider")
                    file.reskinBase.provider = reader.textAsQString();
                else if (name == "Product")
                    file.reskinBase.product = reader.textAsQString();
                else if (name == "BlueprintID")
                    file.reskinBase.path = reader.textAsQString();
            }
        }
    }
    return file;
}

// The source form a product may ship beside or instead of the ".bin": the same elements as XML.
BlueprintFile readXmlBlueprint(const QByteArray& bytes, const QString& fileName, QString* problem)
{
    BlueprintFile file;
    pugi::xml_document document;
    // An unparsable document returns kind Unknown without reskin; the caller then fails but keeps
    // this message, as it writes its own only into an empty `problem`.
    if (!document.load_buffer(bytes.constData(), std::size_t(bytes.size()))) {
        if (problem)
            *problem = QCoreApplication::translate("BlueprintKind", "%1 ist kein lesbares XML.").arg(fileName);
        return file;
    }
    // Searched depth first, so the first matching element in document order is the blueprint
    // element, as with the first matching Open event in the binary reader.
    pugi::xml_node blueprint = document.find_node([](const pugi::xml_node& node) {
        const std::string_view name = node.name();
        return kindOfBlueprintElement(name) != BlueprintKind::Unknown || name == kReskin;
    });
    if (!blueprint)
        return file;
    file.kind = kindOfBlueprintElement(blueprint.name());
    file.reskin = std::string_view(blueprint.name()) == kReskin;
    file.name = QString::fromUtf8(blueprint.child("Name").text().get());
    // DisplayName's first child holds the language elements; Key and empty texts are left out, as
    // in the binary reader.
    for (pugi::xml_node language : blueprint.child("DisplayName").first_child().children()) {
        const QString text = QString::fromUtf8(language.text().get());
        if (std::string_view(language.name()) != "Key" && !text.isEmpty())
            file.displayNames.append({ QString::fromUtf8(language.name()), text });
    }
    // Each child of the first CargoDef is one definition; one with no InitialLevel below it gets
    // level 0.
    if (pugi::xml_node cargo
        = blueprint.find_node([](const pugi::xml_node& node) { return std::string_view(node.name()) == "CargoDef"; })) {
        for (pugi::xml_node definition : cargo.children()) {
            const pugi::xml_node level = definition.find_node(
                [](const pugi::xml_node& node) { return std::string_view(node.name()) == "InitialLevel"; });
            file.cargoLevels.push_back(level ? level.text().as_double() : 0);
        }
    }
    // The predicate always returns false, so every descendant is visited and only counted. The XML
    // form writes '-' where the binary form writes '::'.
    blueprint.find_node([&file](const pugi::xml_node& node) {
        if (std::string_view(node.name()) == "cEntityContainerBlueprint-sChild")
            ++file.childEntities;
        return false;
    });
    // For BlueprintID only an element whose first child is text counts, so one holding elements is
    // passed over; an element not found gives an empty text.
    if (pugi::xml_node id = blueprint.child("ReskinAssetBpId")) {
        file.reskinBase.provider = QString::fromUtf8(
            id.find_node([](const pugi::xml_node& n) { return std::string_view(n.name()) == "Provider"; })
                .text()
                .get());
        file.reskinBase.product = QString::fromUtf8(
            id.find_node([](const pugi::xml_node& n) { return std::string_view(n.name()) == "Product"; }).text().get());
        file.reskinBase.path = QString::fromUtf8(id.find_node([](const pugi::xml_node& n) {
                                                       return std::string_view(n.name()) == "BlueprintID"
                                                           && !n.first_child().empty()
                                                           && n.first_child().type() == pugi::node_pcdata;
                                                   })
                                                     .text()
                                                     .get());
    }
    return file;
}

// The blueprint's path without its extension: scenarios write ".xml", the simulator installs ".bin".
QString withoutExtension(const QString& path)
{
    // Example: "Engine\Loco.xml" becomes "Engine\Loco"; other paths stay whole and get the
    // extension appended as they are.
    if (path.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive)
        || path.endsWith(QLatin1String(".bin"), Qt::CaseInsensitive))
        return path.chopped(4);
    return path;
}

std::optional<BlueprintFile> readBlueprintFile(
    const QString& rwVerzeichnis, const BlueprintId& blueprint, QString* problem)
{
    const QString stem = QStringLiteral("Assets\\") + blueprint.provider + QLatin1Char('\\') + blueprint.product
        + QLatin1Char('\\') + withoutExtension(blueprint.path);
    // The compiled ".bin" is what the simulator loads; the ".xml" is its source, read where a
    // product ships only that.
    for (const QString& extension : { QStringLiteral(".bin"), QStringLiteral(".xml") }) {
        // Only the first extension found is read: a ".bin" that fails or names no kind returns
        // nothing without trying the ".xml".
        const ContentFile found = findAssetFile(rwVerzeichnis, stem + extension);
        if (!found.exists())
            continue;
        const QString shown = found.shownPath();
        try {
            const QByteArray bytes = found.read();
            BlueprintFile file = extension == QLatin1String(".bin") ? readBinBlueprint(bytes, shown)
                                                                    : readXmlBlueprint(bytes, shown, problem);
            // A reskin passes with kind Unknown; readInstalledBlueprint fills its kind in from the
            // base.
            if (file.kind == BlueprintKind::Unknown && !file.reskin) {
                if (problem && problem->isEmpty())
                    *problem = QCoreApplication::translate("BlueprintKind", "%1 ist weder Lok noch Wagen noch Tender.")
                                   .arg(blueprint.text());
                return std::nullopt;
            }
            return file;
        } catch (const FkError& error) {
            if (problem)
                *problem = error.message();
            return std::nullopt;
        }
    }
    // Reached only when neither file exists, loose or packed.
    if (problem)
        *problem = QCoreApplication::translate("BlueprintKind", "%1 ist nicht installiert.").arg(blueprint.text());
    return std::nullopt;
}

} // namespace

QString BlueprintId::text() const
{
    return provider + QLatin1Char('\\') + product + QLatin1Char('\\') + path;
}

// Provider and product must be non-empty and something must follow the second separator; the path
// keeps its own separators. Example: "DTG/Pack/Engine/x.xml" gives first = 3, second = 8, so
// "DTG", "Pack", "Engine\x.xml"; "DTG\\x" fails since second is first + 1.
std::optional<BlueprintId> BlueprintId::fromText(const QString& text)
{
    QString normal = text;
    normal.replace(QLatin1Char('/'), QLatin1Char('\\'));
    const qsizetype first = normal.indexOf(QLatin1Char('\\'));
    const qsizetype second = first < 0 ? -1 : normal.indexOf(QLatin1Char('\\'), first + 1);
    if (first <= 0 || second <= first + 1 || second + 1 >= normal.size())
        return std::nullopt;
    return BlueprintId { normal.left(first), normal.mid(first + 1, second - first - 1), normal.mid(second + 1) };
}

bool sameBlueprint(const BlueprintId& a, const BlueprintId& b)
{
    return blueprintKey(a.provider, a.product, a.path) == blueprintKey(b.provider, b.product, b.path);
}

QString blueprintKindText(BlueprintKind kind)
{
    // Unknown, and any value outside the enum, falls through to the word for unknown.
    switch (kind) {
    case BlueprintKind::Engine:
        return QCoreApplication::translate("BlueprintKind", "Lok");
    case BlueprintKind::Wagon:
        return QCoreApplication::translate("BlueprintKind", "Wagen");
    case BlueprintKind::Tender:
        return QCoreApplication::translate("BlueprintKind", "Tender");
    case BlueprintKind::Unknown:
        break;
    }
    return QCoreApplication::translate("BlueprintKind", "unbekannt");
}

std::optional<InstalledBlueprint> readInstalledBlueprint(
    const QString& rwVerzeichnis, const BlueprintId& blueprint, QString* problem)
{
    // Cleared first, so readBlueprintFile's check for an empty `problem` sees only this call's
    // messages.
    if (problem)
        problem->clear();
    std::optional<BlueprintFile> file = readBlueprintFile(rwVerzeichnis, blueprint, problem);
    if (!file)
        return std::nullopt;
    InstalledBlueprint installed;
    installed.base = blueprint;
    installed.name = file->name;
    installed.displayNames = file->displayNames;
    if (file->reskin) {
        // A reskin of a reskin is no reskin the simulator loads: its base must build something.
        installed.reskin = true;
        installed.base = file->reskinBase;
        // A base that cannot be read, or is itself a reskin, is reported with this one message,
        // replacing whatever readBlueprintFile wrote.
        std::optional<BlueprintFile> base = readBlueprintFile(rwVerzeichnis, file->reskinBase, problem);
        if (!base || base->reskin) {
            if (problem)
                *problem = QCoreApplication::translate(
                    "BlueprintKind", "Die Umlackierung %1 nennt als Vorlage %2, und die ist nicht lesbar installiert.")
                               .arg(blueprint.text(), file->reskinBase.text());
            return std::nullopt;
        }
        // Kind and counts always come from the base; name and display names only where the reskin
        // gives none.
        file->kind = base->kind;
        file->cargoLevels = base->cargoLevels;
        file->childEntities = base->childEntities;
        if (installed.name.isEmpty())
            installed.name = base->name;
        if (installed.displayNames.isEmpty())
            installed.displayNames = base->displayNames;
    }
    installed.kind = file->kind;
    installed.cargoLevels = file->cargoLevels;
    installed.childEntities = file->childEntities;
    return installed;
}

BlueprintKind installedBlueprintKind(const QString& rwVerzeichnis, const BlueprintId& blueprint, QString* problem)
{
    const std::optional<InstalledBlueprint> installed = readInstalledBlueprint(rwVerzeichnis, blueprint, problem);
    return installed ? installed->kind : BlueprintKind::Unknown;
}
