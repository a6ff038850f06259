/*
 * Edits ScenarioProperties.xml as raw bytes rather than through a parser. Elements are found by
 * plain text search within byte bounds: textOf finds an element that holds only text, and
 * elementOf finds a whole element. The new values are collected as byte ranges with their
 * replacement bytes and spliced in from the end of the file backward. encodingOf chooses the
 * encoding once per call, and decode and encode convert element text to and from QString in that
 * encoding, with entity handling. changeLocoInProperties and addPreloadSet are the two entry
 * points, and each returns nothing when it has nothing to change.
 */
#include "scenarios/LocoProperties.h"

#include "common/Cp1252.h"
#include "common/FkError.h"

#include <QCoreApplication>
#include <algorithm>
#include <vector>

namespace {

enum class Encoding { Utf8, Cp1252 };

// The encoding the XML declaration names; UTF-8 without one, as XML says.
Encoding encodingOf(const QByteArray& bytes)
{
    // A byte-order mark in either byte order means UTF-16, which these byte searches cannot
    // handle, so the edit is refused.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        throw FkError(QCoreApplication::translate(
            "LocoProperties", "ScenarioProperties.xml ist in UTF-16 geschrieben; so kann Fahrkontor es nicht ändern."));
    // Only a declaration at the very start of the file counts. For example, <?xml version="1.0"
    // encoding="ISO-8859-1"?> selects Cp1252; a declaration naming any other encoding falls
    // through to UTF-8.
    const qsizetype end = bytes.indexOf("?>");
    if (bytes.startsWith("<?xml") && end > 0) {
        // Lowercased so encoding names in any case match.
        const QByteArray declaration = bytes.left(end).toLower();
        if (declaration.contains("iso-8859-1") || declaration.contains("windows-1252")
            || declaration.contains("latin1"))
            return Encoding::Cp1252;
    }
    return Encoding::Utf8;
}

QString decode(QByteArrayView bytes, Encoding encoding)
{
    QString text = encoding == Encoding::Utf8 ? QString::fromUtf8(bytes) : fromCp1252(bytes.data(), bytes.size());
    // &amp; is undone last, so "&amp;lt;" becomes the literal text "&lt;" and not "<". Numeric
    // character references stay as they are.
    text.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&apos;"), QLatin1String("'"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

QByteArray encode(const QString& text, Encoding encoding)
{
    QString escaped = text;
    // & is escaped first, so the & inside the "&lt;" and "&gt;" just written is not escaped a
    // second time.
    escaped.replace(QLatin1Char('&'), QLatin1String("&amp;"))
        .replace(QLatin1Char('<'), QLatin1String("&lt;"))
        .replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return encoding == Encoding::Utf8 ? escaped.toUtf8() : toCp1252(escaped);
}

// The text content of an element: [begin, end) between its start tag and "</".
struct Span
{
    // -1 stands for not found.
    qsizetype begin = -1;
    qsizetype end = -1;
    bool found() const { return begin >= 0; }
};

// The first element `tag` starting in [from, to) that holds text (not self-closing, no child).
Span textOf(const QByteArray& bytes, const QByteArray& tag, qsizetype from, qsizetype to)
{
    const QByteArray open = '<' + tag;
    for (qsizetype at = bytes.indexOf(open, from); at >= 0 && at < to; at = bytes.indexOf(open, at + 1)) {
        // The character after the name must end it, so searching for Provider skips "<ProviderX".
        // At the end of the file, '\0' is used and the candidate is skipped.
        const char after = at + open.size() < bytes.size() ? bytes[at + open.size()] : '\0';
        if (after != '>' && after != ' ' && after != '\t' && after != '\r' && after != '\n' && after != '/')
            continue; // a longer name that starts alike
        const qsizetype close = bytes.indexOf('>', at);
        // A start tag that ends in "/>" holds no text.
        if (close < 0 || close >= to || bytes[close - 1] == '/')
            continue;
        const qsizetype endTag = bytes.indexOf("</" + tag + '>', close);
        if (endTag < 0 || endTag > to)
            continue;
        // The first '<' after the start tag must be the end tag, so an element with a child or a
        // comment inside is skipped. For "<Product>P</Product>", the span is the single byte P.
        if (bytes.indexOf('<', close + 1) != endTag)
            continue;
        return { close + 1, endTag };
    }
    return {};
}

// [begin, end) of the element `tag` from its start tag to the end of its end tag.
Span elementOf(const QByteArray& bytes, const QByteArray& tag, qsizetype from, qsizetype to)
{
    // Matches only a start tag written exactly "<tag>", without attributes. The end is the first
    // end tag after it, and that tag must end within [from, to).
    const qsizetype at = bytes.indexOf("<" + tag + ">", from);
    if (at < 0 || at >= to)
        return {};
    const QByteArray endTag = "</" + tag + ">";
    const qsizetype end = bytes.indexOf(endTag, at);
    if (end < 0 || end + endTag.size() > to)
        return {};
    return { at, end + endTag.size() };
}

struct Replacement
{
    Span span;
    QByteArray text;
};

// The blueprint's folder below Assets, as FilePath holds it: "Provider\Product\RailVehicles\...".
QString folderOf(const BlueprintId& blueprint)
{
    // For provider P, product Q and path "A/B/c.xml", the result is "P\Q\A\B". A path with no
    // separator gives just "P\Q".
    QString path = blueprint.path;
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    const qsizetype slash = path.lastIndexOf(QLatin1Char('\\'));
    return blueprint.provider + QLatin1Char('\\') + blueprint.product
        + (slash > 0 ? QLatin1Char('\\') + path.left(slash) : QString());
}

} // namespace

std::optional<QByteArray> changeLocoInProperties(const QByteArray& bytes, const LocoChange& change)
{
    const Encoding encoding = encodingOf(bytes);
    std::vector<Replacement> replacements;
    const QByteArray detailsTag = "sDriverFrontEndDetails";
    // Each service's details element is visited in turn; from moves past its end tag.
    for (qsizetype from = 0;;) {
        const qsizetype start = bytes.indexOf("<" + detailsTag, from);
        if (start < 0)
            break;
        const qsizetype end = bytes.indexOf("</" + detailsTag + ">", start);
        // A start tag without a matching end stops the whole scan, since no later element can be
        // bounded.
        if (end < 0)
            break;
        from = end + 1;
        // LocoBP is looked for only inside this service, so one service's values are never taken
        // for another's.
        const Span locoBp = elementOf(bytes, "LocoBP", start, end);
        if (!locoBp.found())
            continue;
        const Span provider = textOf(bytes, "Provider", locoBp.begin, locoBp.end);
        const Span product = textOf(bytes, "Product", locoBp.begin, locoBp.end);
        const Span path = textOf(bytes, "BlueprintID", locoBp.begin, locoBp.end);
        if (!provider.found() || !product.found() || !path.found())
            continue;
        const auto textAt = [&](Span span) {
            return decode(QByteArrayView(bytes).sliced(span.begin, span.end - span.begin), encoding);
        };
        const BlueprintId named { textAt(provider), textAt(product), textAt(path) };
        // The names are compared with sameBlueprint, decoded from the file's encoding.
        if (!sameBlueprint(named, change.oldBlueprint))
            continue;
        // Only the text between the tags is replaced; tags, attributes and whitespace keep their
        // bytes.
        replacements.push_back({ provider, encode(change.newBlueprint.provider, encoding) });
        replacements.push_back({ product, encode(change.newBlueprint.product, encoding) });
        replacements.push_back({ path, encode(change.newBlueprint.path, encoding) });
        // LocoAuthor receives the new provider.
        if (const Span author = textOf(bytes, "LocoAuthor", start, end); author.found())
            replacements.push_back({ author, encode(change.newBlueprint.provider, encoding) });
        if (const Span folder = textOf(bytes, "FilePath", start, end); folder.found())
            replacements.push_back({ folder, encode(folderOf(change.newBlueprint), encoding) });
        const Span locoName = elementOf(bytes, "LocoName", start, end);
        if (change.names.isEmpty() || !locoName.found())
            continue;
        // Each language element of the localised string; Key ties the text to the string table,
        // Other holds no text.
        for (qsizetype at = bytes.indexOf('<', locoName.begin + 1); at >= 0 && at < locoName.end;
             at = bytes.indexOf('<', at + 1)) {
            // The element name ends at a space, '>' or '/'.
            qsizetype nameEnd = at + 1;
            while (nameEnd < locoName.end && bytes[nameEnd] != ' ' && bytes[nameEnd] != '>' && bytes[nameEnd] != '/')
                ++nameEnd;
            const QByteArray tag = bytes.mid(at + 1, nameEnd - at - 1);
            // End tags, Key, Other and the wrapper element itself are passed over; every other
            // element is taken as a language.
            if (tag.startsWith('/') || tag == "Key" || tag == "Other" || tag == "Localisation-cUserLocalisedString")
                continue;
            const Span language = textOf(bytes, tag, at, locoName.end);
            // The text must follow this very start tag, not a later element of the same name.
            // "<English>Old</English>" qualifies, with its span on Old.
            if (!language.found() || language.begin > bytes.indexOf('>', at) + 1)
                continue;
            const QString languageName = QString::fromLatin1(tag);
            QString text;
            // A language missing from names gets empty text; when one is listed twice, the last
            // entry wins.
            for (const auto& [name, value] : change.names) {
                if (name == languageName)
                    text = value;
            }
            replacements.push_back({ language, encode(text, encoding) });
        }
    }
    // No service named the old blueprint, so the caller receives nothing to write.
    if (replacements.empty())
        return std::nullopt;
    // Spliced from the highest offset down, so that replacing a later span never shifts the start
    // of an earlier one.
    std::sort(replacements.begin(), replacements.end(),
        [](const Replacement& a, const Replacement& b) { return a.span.begin > b.span.begin; });
    QByteArray out = bytes;
    for (const Replacement& r : replacements)
        out.replace(r.span.begin, r.span.end - r.span.begin, r.text);
    return out;
}

std::optional<QByteArray> addPreloadSet(const QByteArray& bytes, const QString& provider, const QString& product)
{
    const Encoding encoding = encodingOf(bytes);
    // Without the preload list, nothing is added.
    const Span list = elementOf(bytes, "RBlueprintSetPreLoad", 0, bytes.size());
    if (!list.found())
        return std::nullopt;
    const QByteArray entryTag = "iBlueprintLibrary-cBlueprintSetID";
    const QByteArray entryEnd = "</" + entryTag + ">";
    Span last;
    for (qsizetype at = bytes.indexOf("<" + entryTag, list.begin); at >= 0 && at < list.end;
         at = bytes.indexOf("<" + entryTag, at + 1)) {
        const qsizetype end = bytes.indexOf(entryEnd, at);
        // An entry whose end tag lies outside the list ends the walk; the entries before it still
        // count.
        if (end < 0 || end > list.end)
            break;
        const Span entryProvider = textOf(bytes, "Provider", at, end);
        const Span entryProduct = textOf(bytes, "Product", at, end);
        if (entryProvider.found() && entryProduct.found()) {
            const auto textAt = [&](Span span) {
                return decode(QByteArrayView(bytes).sliced(span.begin, span.end - span.begin), encoding);
            };
            // Compared without regard to case; a set already listed means nothing to add.
            if (textAt(entryProvider).compare(provider, Qt::CaseInsensitive) == 0
                && textAt(entryProduct).compare(product, Qt::CaseInsensitive) == 0)
                return std::nullopt;
        }
        last = { at, end + entryEnd.size() };
    }
    if (!last.found())
        return std::nullopt;
    // The last entry from the start of its line to the end of its end tag, with its line end.
    const qsizetype lineStart = bytes.lastIndexOf('\n', last.begin) + 1;
    qsizetype after = last.end;
    // Takes in a CRLF or a lone LF, whichever ends the line, so the copy keeps the file's line
    // ends.
    if (after < bytes.size() && bytes[after] == '\r')
        ++after;
    if (after < bytes.size() && bytes[after] == '\n')
        ++after;
    QByteArray entry = bytes.mid(lineStart, after - lineStart);
    const Span entryProvider = textOf(entry, "Provider", 0, entry.size());
    const Span entryProduct = textOf(entry, "Product", 0, entry.size());
    if (!entryProvider.found() || !entryProduct.found())
        return std::nullopt;
    entry.replace(entryProduct.begin, entryProduct.end - entryProduct.begin, encode(product, encoding));
    entry.replace(entryProvider.begin, entryProvider.end - entryProvider.begin, encode(provider, encoding));
    // A d:id no element of the file has: one above the highest.
    qint64 highest = 0;
    // Every d:id in the file is scanned. With ids 5 and 12, the new entry gets 13; a value that is
    // not a number counts as 0.
    for (qsizetype at = bytes.indexOf("d:id=\""); at >= 0; at = bytes.indexOf("d:id=\"", at + 1)) {
        const qsizetype end = bytes.indexOf('"', at + 6);
        highest = std::max(highest, bytes.mid(at + 6, end - at - 6).toLongLong());
    }
    const qsizetype idAt = entry.indexOf("d:id=\"");
    // A copied entry without a d:id keeps none.
    if (idAt >= 0) {
        const qsizetype idEnd = entry.indexOf('"', idAt + 6);
        entry.replace(idAt + 6, idEnd - idAt - 6, QByteArray::number(highest + 1));
    }
    QByteArray out = bytes;
    // The copy goes right after the last entry's line end, so it becomes the next line of the
    // list.
    out.insert(after, entry);
    return out;
}
