/*
 * Finds the vehicles in a scenario's consists that use a given blueprint, swaps them for another
 * blueprint, and checks the result. findVehicleUses walks the file once. With ConsistPlace and
 * VehicleFields it tracks where each vehicle's blueprint references, name, cargo levels and child
 * matrices sit, and it can keep every record so that later steps need not parse the file again.
 * replaceVehicles changes only the affected strings when no element needs a different child count.
 * Otherwise encodeReplaced copies the whole file through a SerzWriter, substituting texts and
 * rebuilding the cargo and matrix elements. differenceBeyondSwap reads the original and the
 * written file side by side and reports the first difference outside the swapped fields.
 */
#include "content/serz/VehicleSwap.h"

#include "common/FkError.h"
#include "content/InstalledStock.h"
#include "content/serz/SerzCopy.h"
#include "content/serz/SerzCopyRaw.h"
#include "content/serz/SerzReader.h"
#include "content/serz/SerzWriter.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Where a reader stands: in a consist, in its RailVehicles, in one of those vehicles. The depths
// are those of the opening records; 0 where the reader is not inside.
struct ConsistPlace
{
    int consist = 0;
    int railVehicles = 0;
    int vehicle = 0;
    // Counts vehicles across all consists of the file and is never reset, so the first vehicle of
    // the file is 0 and the numbering continues through later consists.
    int ordinal = -1; // of the current or last vehicle

    // Each level is entered only from the level above it. RailVehicles must be a direct child of
    // the consist, and a vehicle must be a direct child of RailVehicles. A cOwnedEntity nested
    // inside a vehicle is ignored because `vehicle` is already set.
    void open(int depth, std::string_view name)
    {
        if (consist == 0) {
            if (name == "cConsist")
                consist = depth;
        } else if (railVehicles == 0) {
            if (depth == consist + 1 && name == "RailVehicles")
                railVehicles = depth;
        } else if (vehicle == 0 && depth == railVehicles + 1 && name == "cOwnedEntity") {
            vehicle = depth;
            ++ordinal;
        }
    }
    // A Close at any depth other than the three recorded ones leaves the place unchanged.
    void close(int depth)
    {
        if (depth == vehicle)
            vehicle = 0;
        else if (depth == railVehicles)
            railVehicles = 0;
        else if (depth == consist)
            consist = 0;
    }
};

// The fields of a vehicle tied to its blueprint, as the walk meets them.
enum class Tied { None, BlueprintId, ReskinId, Name, CargoLevels, ChildMatrices };

// Tracks the elements inside one vehicle that lead to its tied fields.
struct VehicleFields
{
    int component = 0;
    int cargo = 0;
    int entities = 0;

    // For an Open at `depth` inside the vehicle opened at `vehicle`.
    Tied open(int vehicle, int depth, std::string_view name)
    {
        if (depth == vehicle + 1) {
            if (name == "BlueprintID")
                return Tied::BlueprintId;
            if (name == "ReskinBlueprintID")
                return Tied::ReskinId;
            if (name == "Component")
                component = depth;
        } else if (component && depth == component + 1) {
            if (name == "cCargoComponent")
                cargo = depth;
            else if (name == "cEntityContainer")
                entities = depth;
        } else if (cargo && depth == cargo + 1 && name == "InitialLevel") {
            return Tied::CargoLevels;
        } else if (entities && depth == entities + 1 && name == "StaticChildrenMatrix") {
            return Tied::ChildMatrices;
        }
        return Tied::None;
    }
    void close(int depth)
    {
        if (depth == cargo)
            cargo = 0;
        else if (depth == entities)
            entities = 0;
        else if (depth == component)
            component = 0;
    }
};

// Used on the children of Component. A name other than these three gives Unknown, and the caller
// then keeps looking.
BlueprintKind kindOfVehicleElement(std::string_view name)
{
    if (name == "cEngine")
        return BlueprintKind::Engine;
    if (name == "cWagon")
        return BlueprintKind::Wagon;
    if (name == "cTender")
        return BlueprintKind::Tender;
    return BlueprintKind::Unknown;
}

struct Reference
{
    std::string provider;
    std::string product;
    std::string path;
    bool isEmpty() const { return provider.empty() && product.empty() && path.empty(); }
};

BlueprintHash hashOf(const Reference& reference, std::string& buffer)
{
    BlueprintHash hash = 0;
    // The ASCII path is tried first with a reused buffer. When it declines, the texts are
    // converted to QString and hashed.
    if (asciiBlueprintHash(reference.provider, reference.product, reference.path, hash, buffer))
        return hash;
    return blueprintHash(QString::fromStdString(reference.provider), QString::fromStdString(reference.product),
        QString::fromStdString(reference.path));
}

bool isReferenceText(std::string_view name)
{
    // These are the string fields inside a reference element. "BlueprintID" also names the
    // reference element itself, but here it is the path value.
    return name == "Provider" || name == "Product" || name == "BlueprintID";
}

// Whether a vehicle is one of `uses`, by its ordinal.
class UsedOrdinals
{
public:
    // Builds a bitmap indexed by ordinal; for example, ordinals {0, 3} give [1, 0, 0, 1]. Negative
    // ordinals are skipped, and contains() is false beyond the end of the map.
    explicit UsedOrdinals(const std::vector<VehicleUse>& uses)
    {
        for (const VehicleUse& use : uses) {
            if (use.ordinal >= 0) {
                if (std::size_t(use.ordinal) >= m_used.size())
                    m_used.resize(std::size_t(use.ordinal) + 1, false);
                m_used[std::size_t(use.ordinal)] = true;
            }
        }
    }
    bool contains(int ordinal) const
    {
        return ordinal >= 0 && std::size_t(ordinal) < m_used.size() && m_used[std::size_t(ordinal)];
    }

private:
    std::vector<bool> m_used;
};

QByteArray utf8Of(const QString& text)
{
    return text.toUtf8();
}

std::string_view viewOf(const QByteArray& bytes)
{
    // The view is valid only while `bytes` lives, which is why encodeReplaced keeps its arrays for
    // the whole walk.
    return std::string_view(bytes.constData(), std::size_t(bytes.size()));
}

// The read-back check compares payloads as bytes: exact for every type, and no value is decoded.
const char* payloadOf(const char* data, const SerzReader& reader)
{
    return serzPayloadOf(data, reader);
}

// The records a first walk read, gone through again as a SerzReader would give them.
class RecordCursor
{
public:
    explicit RecordCursor(const SerzRecords& records)
        : m_records(records)
    {
    }
    SerzEvent next()
    {
        // Past the last record the cursor points at a default record, so accessors called after
        // End read that record and not past the vector.
        if (m_next >= m_records.size()) {
            m_current = &m_end;
            return SerzEvent::End;
        }
        m_current = &m_records[m_next++];
        return m_current->event;
    }
    // After Open: on to its matching Close.
    void skipElement()
    {
        const int depth = m_current->depth;
        // Stops at the Close with the Open's depth, or at End when there is none.
        while (next() != SerzEvent::End && !(m_current->event == SerzEvent::Close && m_current->depth == depth)) { }
    }
    int depth() const { return m_current->depth; }
    std::string_view name() const { return m_current->name; }
    quint32 id() const { return m_current->id; }
    quint32 childCount() const { return m_current->children; }
    SerzType type() const { return m_current->type; }
    std::string_view text() const { return m_current->text; }
    int arraySize() const { return int(m_current->children); }
    QByteArrayView blob() const { return QByteArrayView(m_current->payload, m_current->payloadSize); }
    quint32 marker() const { return m_current->id; }
    const char* payload() const { return m_current->payload; }

private:
    // The records must outlive the cursor.
    const SerzRecords& m_records;
    std::size_t m_next = 0;
    SerzRecord m_end;
    const SerzRecord* m_current = &m_end;
};

// The cursor already holds the payload pointer, so the data argument is not used.
const char* payloadOf(const char*, const RecordCursor& cursor)
{
    return cursor.payload();
}

// The swap as changes of texts alone, when it is one: no tied element needs another number of
// children. Nothing when a vehicle's fields were not found by findVehicleUses.
std::optional<std::vector<TextChange>> textChangesOf(
    const std::vector<VehicleUse>& uses, const VehicleReplacement& replacement)
{
    // The array is indexed by int(field), so its order must follow the values of TiedText.
    const QByteArray texts[] = { utf8Of(replacement.base.provider), utf8Of(replacement.base.product),
        utf8Of(replacement.base.path), utf8Of(replacement.reskin.provider), utf8Of(replacement.reskin.product),
        utf8Of(replacement.reskin.path), utf8Of(replacement.name) };
    std::vector<TextChange> changes;
    for (const VehicleUse& use : uses) {
        // A use without recorded texts has no strings that could be replaced in place.
        if (use.texts.empty())
            return std::nullopt;
        // -1 means no InitialLevel was seen. -2 never equals a size and so always forces a new
        // encoding. For example, a use with 2 levels and a replacement with 3 gives nullopt.
        if (replacement.cargoLevels && use.cargoLevels != -1 && use.cargoLevels != int(replacement.cargoLevels->size()))
            return std::nullopt;
        if (replacement.childEntities >= 0 && use.childMatrices != -1 && use.childMatrices != replacement.childEntities)
            return std::nullopt;
        for (const auto& [record, field] : use.texts) {
            // An empty replacement name leaves the vehicle's own name untouched.
            if (field == TiedText::Name && replacement.name.isEmpty())
                continue;
            changes.push_back({ record, texts[int(field)] });
        }
    }
    // The changes of all uses are merged in ascending record order.
    std::sort(
        changes.begin(), changes.end(), [](const TextChange& a, const TextChange& b) { return a.record < b.record; });
    return changes;
}

} // namespace

std::vector<VehicleUse> findVehicleUses(
    QByteArrayView bin, const QString& fileName, const BlueprintId& blueprint, SerzRecords* records)
{
    // Only the hash of the wanted blueprint is kept, and each vehicle's references are hashed the
    // same way when the vehicle closes.
    const BlueprintHash wanted = blueprintHash(blueprint.provider, blueprint.product, blueprint.path);
    std::string buffer;
    SerzReader reader(bin, fileName);
    if (records) {
        records->clear();
        // Markers are reported only when recording, so the records can reproduce every event a
        // marker-reporting reader gives.
        reader.reportMarkers(true);
    }
    ConsistPlace place;
    VehicleFields fields;
    std::vector<VehicleUse> uses;
    std::size_t consistFirst = 0; // the first use of the current consist
    bool player = false;
    BlueprintKind kind = BlueprintKind::Unknown;
    Reference base;
    Reference reskin;
    Reference* reference = nullptr;
    int referenceDepth = 0;
    VehicleUse current; // the tied fields of the current vehicle, as found so far

    for (SerzEvent event = reader.next(); event != SerzEvent::End; event = reader.next()) {
        const int depth = reader.depth();
        // Every event except End is recorded before it is handled.
        if (records)
            records->push_back(serzRecordOf(event, reader, bin.data()));
        switch (event) {
        case SerzEvent::Open: {
            const bool wasInConsist = place.consist != 0;
            place.open(depth, reader.name());
            // Entering a consist restarts its player flag and marks where its uses begin.
            if (!wasInConsist && place.consist) {
                consistFirst = uses.size();
                player = false;
            }
            if (place.vehicle == 0)
                break;
            // The vehicle's own Open clears every per-vehicle state, so nothing carries over from
            // the previous vehicle.
            if (depth == place.vehicle) {
                kind = BlueprintKind::Unknown;
                base = reskin = Reference();
                fields = VehicleFields();
                current = VehicleUse();
                break;
            }
            const Tied tied = fields.open(place.vehicle, depth, reader.name());
            // Until this element closes, string values fill the base or the reskin reference.
            if (tied == Tied::BlueprintId || tied == Tied::ReskinId) {
                reference = tied == Tied::BlueprintId ? &base : &reskin;
                referenceDepth = depth;
            } else if (tied == Tied::CargoLevels) {
                // A second one (never seen) counts as a number no blueprint gives: the swap then
                // encodes the file anew, which handles each.
                current.cargoLevels = current.cargoLevels == -1 ? int(reader.childCount()) : -2;
            } else if (tied == Tied::ChildMatrices) {
                current.childMatrices = current.childMatrices == -1 ? int(reader.childCount()) : -2;
            } else if (fields.component && depth == fields.component + 1 && kind == BlueprintKind::Unknown) {
                kind = kindOfVehicleElement(reader.name());
            }
            break;
        }
        case SerzEvent::Value:
            // Each text is recorded with its offset, so that a later text-only swap can rewrite it
            // in place.
            if (reference && reader.type() == SerzType::String) {
                const std::string_view name = reader.name();
                const bool isBase = reference == &base;
                std::string* field = nullptr;
                if (name == "Provider") {
                    field = &reference->provider;
                    current.texts.emplace_back(
                        reader.offset(), isBase ? TiedText::BaseProvider : TiedText::ReskinProvider);
                } else if (name == "Product") {
                    field = &reference->product;
                    current.texts.emplace_back(
                        reader.offset(), isBase ? TiedText::BaseProduct : TiedText::ReskinProduct);
                } else if (name == "BlueprintID") {
                    field = &reference->path;
                    current.texts.emplace_back(reader.offset(), isBase ? TiedText::BasePath : TiedText::ReskinPath);
                }
                if (field)
                    *field = reader.textAsQString().toStdString();
            } else if (place.vehicle && depth == place.vehicle + 1 && reader.type() == SerzType::String
                && reader.name() == "Name") {
                current.texts.emplace_back(reader.offset(), TiedText::Name);
            } else if (place.consist && place.vehicle == 0 && reader.name() == "PlayerDriver"
                && reader.type() != SerzType::String) {
                player = player || reader.integer() != 0;
            }
            break;
        case SerzEvent::Close:
            if (place.vehicle && depth == referenceDepth) {
                reference = nullptr;
                referenceDepth = 0;
            } else if (place.vehicle && depth == place.vehicle) {
                // The base reference is tried first, and the reskin only when the base does not
                // match. A vehicle that matches neither is dropped, but its ordinal has still been
                // counted.
                const bool asBase = !base.isEmpty() && hashOf(base, buffer) == wanted;
                const bool asReskin = !asBase && !reskin.isEmpty() && hashOf(reskin, buffer) == wanted;
                if (asBase || asReskin) {
                    current.ordinal = place.ordinal;
                    current.kind = kind;
                    current.asReskin = asReskin;
                    uses.push_back(std::move(current));
                }
            } else if (place.vehicle) {
                fields.close(depth);
            } else if (depth == place.consist) {
                // The driver's mark may follow the vehicles: it counts for the whole consist.
                for (std::size_t i = consistFirst; i < uses.size(); ++i)
                    uses[i].player = player;
            }
            // The place is updated on every Close, after the vehicle's use has been stored.
            place.close(depth);
            break;
        default:
            break;
        }
    }
    return uses;
}

BlueprintKind scenarioBlueprintKind(QByteArrayView scenarioBin, const QString& fileName, const BlueprintId& blueprint)
{
    const std::vector<VehicleUse> uses = findVehicleUses(scenarioBin, fileName, blueprint);
    // Returns the kind of the first matching vehicle. It is Unknown when nothing matches, or when
    // that vehicle had no recognised element.
    return uses.empty() ? BlueprintKind::Unknown : uses.front().kind;
}

QByteArray replaceVehicles(QByteArrayView bin, const QString& fileName, const std::vector<VehicleUse>& uses,
    const VehicleReplacement& replacement, const SerzRecords* records)
{
    // When every change is a text change, the records of a first walk can be reused instead of
    // encoding the file anew.
    if (const std::optional<std::vector<TextChange>> changes = textChangesOf(uses, replacement))
        return replaceTexts(bin, fileName, *changes, records);
    return encodeReplaced(bin, fileName, uses, replacement);
}

QByteArray encodeReplaced(QByteArrayView bin, const QString& fileName, const std::vector<VehicleUse>& uses,
    const VehicleReplacement& replacement)
{
    // The replacement texts are converted once and kept alive for the whole walk, because
    // writer.text receives views of them.
    const QByteArray baseProvider = utf8Of(replacement.base.provider);
    const QByteArray baseProduct = utf8Of(replacement.base.product);
    const QByteArray basePath = utf8Of(replacement.base.path);
    const QByteArray reskinProvider = utf8Of(replacement.reskin.provider);
    const QByteArray reskinProduct = utf8Of(replacement.reskin.product);
    const QByteArray reskinPath = utf8Of(replacement.reskin.path);
    const QByteArray name = utf8Of(replacement.name);
    static constexpr std::array<double, 16> identity = { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1 };

    const UsedOrdinals used(uses);
    SerzReader reader(bin, fileName);
    reader.reportMarkers(true);
    SerzWriter writer;
    // The reserve leaves room for texts that grow longer than the originals.
    writer.reserve(bin.size() + 4096);
    writer.setStableBuffer(bin);
    ConsistPlace place;
    VehicleFields fields;
    bool swapped = false;
    Tied reference = Tied::None;
    int referenceDepth = 0;

    for (SerzEvent event = reader.next(); event != SerzEvent::End; event = reader.next()) {
        const int depth = reader.depth();
        if (event == SerzEvent::Open) {
            place.open(depth, reader.name());
            if (place.vehicle && depth == place.vehicle) {
                // Ordinals are counted by the same ConsistPlace as in findVehicleUses, so they
                // match only when `uses` came from this same file.
                swapped = used.contains(place.ordinal);
                fields = VehicleFields();
            } else if (swapped && place.vehicle) {
                const Tied tied = fields.open(place.vehicle, depth, reader.name());
                if (tied == Tied::BlueprintId || tied == Tied::ReskinId) {
                    reference = tied;
                    referenceDepth = depth;
                } else if (tied == Tied::CargoLevels && replacement.cargoLevels
                    && reader.childCount() != replacement.cargoLevels->size()) {
                    writer.open(reader.name(), reader.id(), SerzWriter::countChildren);
                    for (const double level : *replacement.cargoLevels)
                        writer.value("e", level, SerzType::Float32);
                    writer.close(reader.name());
                    // The original children are skipped, and `continue` leaves out both the copy
                    // and the Close bookkeeping for this element.
                    reader.skipElement();
                    continue;
                } else if (tied == Tied::ChildMatrices && replacement.childEntities >= 0
                    && reader.childCount() != quint32(replacement.childEntities)) {
                    writer.open(reader.name(), reader.id(), SerzWriter::countChildren);
                    for (int i = 0; i < replacement.childEntities; ++i)
                        writer.array("e", SerzType::Float32, identity);
                    writer.close(reader.name());
                    reader.skipElement();
                    continue;
                }
            }
        } else if (event == SerzEvent::Value && swapped && reader.type() == SerzType::String) {
            const std::string_view field = reader.name();
            if (reference != Tied::None && isReferenceText(field)) {
                const bool base = reference == Tied::BlueprintId;
                const QByteArray& text = field == "Provider" ? (base ? baseProvider : reskinProvider)
                    : field == "Product"                     ? (base ? baseProduct : reskinProduct)
                                                             : (base ? basePath : reskinPath);
                writer.text(field, viewOf(text));
                continue;
            }
            // The Name is replaced only when it is a direct child of the vehicle and the
            // replacement gives one.
            if (depth == place.vehicle + 1 && field == "Name" && !name.isEmpty()) {
                writer.text(field, viewOf(name));
                continue;
            }
        }
        // Every record not replaced above is copied unchanged.
        copyRecord(event, reader, writer);
        if (event == SerzEvent::Close) {
            // Close bookkeeping runs after the copy. referenceDepth is 0 outside a reference, and
            // since depths start at 1 it then never matches.
            if (depth == referenceDepth) {
                reference = Tied::None;
                referenceDepth = 0;
            } else if (swapped && place.vehicle && depth != place.vehicle) {
                fields.close(depth);
            } else if (place.vehicle && depth == place.vehicle) {
                swapped = false;
            }
            place.close(depth);
        }
    }
    return writer.finish();
}

namespace {

// The read-back check over the original's records from `a` (a SerzReader, or the records of a first
// walk) and the written file's, read anew.
template <class Original>
QString compareWithOriginal(Original& a, QByteArrayView original, QByteArrayView written, const QString& fileName,
    const std::vector<VehicleUse>& uses, const VehicleReplacement& replacement)
{
    // `a` and the written file are stepped in lock step, with the same place tracking that
    // encodeReplaced uses.
    const UsedOrdinals used(uses);
    SerzReader b(written, fileName);
    b.reportMarkers(true);
    ConsistPlace place;
    VehicleFields fields;
    bool swapped = false;
    // Reports the offset in the written file at which the walks parted.
    const auto differs = [&](const char* what) {
        return QCoreApplication::translate("VehicleSwap",
            "Die neue Datei %1 weicht bei Byte %2 von der alten ab (%3), wo nichts geändert werden sollte.")
            .arg(fileName)
            .arg(b.offset())
            .arg(QString::fromLatin1(what));
    };
    for (;;) {
        const SerzEvent event = a.next();
        // The event kinds must match one for one, including End, so a file cut short fails here.
        if (b.next() != event)
            return differs("record");
        if (event == SerzEvent::End)
            break;
        const int depth = a.depth();
        if (b.depth() != depth || a.name() != b.name())
            return differs("name");
        switch (event) {
        case SerzEvent::Open: {
            place.open(depth, a.name());
            if (place.vehicle && depth == place.vehicle) {
                swapped = used.contains(place.ordinal);
                fields = VehicleFields();
            } else if (swapped && place.vehicle) {
                const Tied tied = fields.open(place.vehicle, depth, a.name());
                // The tied element is consumed whole on the original side. Cargo levels and child
                // matrices are then skipped on the written side as well, whatever they hold.
                if (tied != Tied::None) {
                    // A tied field: the swap gave it anew. A blueprint reference must name the
                    // replacement; the others follow the blueprint and are not compared.
                    a.skipElement();
                    if (tied != Tied::BlueprintId && tied != Tied::ReskinId) {
                        b.skipElement();
                        continue;
                    }
                    const bool base = tied == Tied::BlueprintId;
                    const BlueprintId& expected = base ? replacement.base : replacement.reskin;
                    BlueprintId named;
                    // Reads the written reference up to its Close at the same depth and collects
                    // its three string fields.
                    for (SerzEvent inner = b.next(); !(inner == SerzEvent::Close && b.depth() == depth);
                         inner = b.next()) {
                        if (inner == SerzEvent::End)
                            return differs("end");
                        if (inner != SerzEvent::Value || b.type() != SerzType::String)
                            continue;
                        if (b.name() == "Provider")
                            named.provider = b.textAsQString();
                        else if (b.name() == "Product")
                            named.product = b.textAsQString();
                        else if (b.name() == "BlueprintID")
                            named.path = b.textAsQString();
                    }
                    // The message numbers vehicles from 1, so ordinal 0 is reported as vehicle 1.
                    if (!(named == expected))
                        return QCoreApplication::translate(
                            "VehicleSwap", "In der neuen Datei %1 nennt Fahrzeug %2 nicht den neuen Blueprint.")
                            .arg(fileName)
                            .arg(place.ordinal + 1);
                    continue;
                }
            }
            // The id and the child count of every element that is not tied must match.
            if (a.id() != b.id() || a.childCount() != b.childCount())
                return differs("element");
            break;
        }
        case SerzEvent::Close:
            if (swapped && place.vehicle && depth != place.vehicle)
                fields.close(depth);
            else if (place.vehicle && depth == place.vehicle)
                swapped = false;
            place.close(depth);
            break;
        case SerzEvent::Value:
            if (a.type() != b.type())
                return differs("type");
            // The Name of a swapped vehicle may differ and is not compared.
            if (swapped && depth == place.vehicle + 1 && a.name() == "Name")
                break;
            // Strings are compared as text, and every other value as its raw payload bytes of the
            // type's size.
            if (a.type() == SerzType::String ? a.text() != b.text()
                                             : std::memcmp(payloadOf(original.data(), a), payloadOf(written.data(), b),
                                                   std::size_t(serzTypeSize(a.type())))
                        != 0)
                return differs("value");
            break;
        case SerzEvent::Array:
            if (a.type() != b.type() || a.arraySize() != b.arraySize()
                || std::memcmp(payloadOf(original.data(), a) + 1, payloadOf(written.data(), b) + 1,
                       std::size_t(a.arraySize()) * std::size_t(serzTypeSize(a.type())))
                    != 0)
                return differs("array");
            break;
        case SerzEvent::Reference:
            if (a.id() != b.id())
                return differs("reference");
            break;
        case SerzEvent::Blob:
            if (a.blob() != b.blob())
                return differs("blob");
            break;
        case SerzEvent::Marker:
            if (a.marker() != b.marker())
                return differs("marker");
            break;
        case SerzEvent::Nil:
        case SerzEvent::End:
            break;
        }
    }
    return {};
}

} // namespace

// An empty string means no difference was found. When `records` is given, the original is not
// parsed again, and an FkError thrown while reading becomes the message.
QString differenceBeyondSwap(QByteArrayView original, QByteArrayView written, const QString& fileName,
    const std::vector<VehicleUse>& uses, const VehicleReplacement& replacement, const SerzRecords* records)
{
    try {
        if (records) {
            RecordCursor a(*records);
            return compareWithOriginal(a, original, written, fileName, uses, replacement);
        }
        SerzReader a(original, fileName);
        a.reportMarkers(true);
        return compareWithOriginal(a, original, written, fileName, uses, replacement);
    } catch (const FkError& error) {
        return QCoreApplication::translate("VehicleSwap", "Die neue Datei ist nicht lesbar: %1").arg(error.message());
    }
}
