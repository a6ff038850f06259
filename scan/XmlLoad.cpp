#include "scan/XmlLoad.h"

#include <algorithm>
#include <cstring>
#include <pugixml.hpp>
#include <string_view>

#include <QCoreApplication>

namespace {

XmlLoadError errorAt(const QByteArray& bytes, qsizetype offset, const QString& description)
{
    offset = std::clamp<qsizetype>(offset, 0, bytes.size());
    const char* data = bytes.constData();
    const int line = 1 + int(std::count(data, data + offset, '\n'));
    const qsizetype lineStart = offset > 0 ? bytes.lastIndexOf('\n', offset - 1) + 1 : 0;
    return { line, int(offset - lineStart) + 1, description };
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool onlySpaceFrom(const QByteArray& bytes, qsizetype offset)
{
    for (qsizetype i = std::max<qsizetype>(offset, 0); i < bytes.size(); ++i) {
        if (!isSpace(bytes[i]))
            return false;
    }
    return true;
}

QString nameAt(const QByteArray& bytes, qsizetype offset)
{
    qsizetype end = offset;
    while (end < bytes.size()) {
        const char c = bytes[end];
        if (c == '>' || c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '/')
            break;
        ++end;
    }
    return QString::fromUtf8(bytes.constData() + offset, end - offset);
}

QString describe(const pugi::xml_parse_result& result, const QByteArray& bytes, qsizetype offset)
{
    switch (result.status) {
    case pugi::status_out_of_memory:
        return QCoreApplication::translate("XmlLoad", "Nicht genügend Speicher");
    case pugi::status_unrecognized_tag:
        return QCoreApplication::translate("XmlLoad", "Unbekannte Art von Tag");
    case pugi::status_bad_pi:
        return QCoreApplication::translate("XmlLoad", "Fehlerhafte Verarbeitungsanweisung oder XML-Deklaration");
    case pugi::status_bad_comment:
        return QCoreApplication::translate("XmlLoad", "Fehlerhafter Kommentar");
    case pugi::status_bad_cdata:
        return QCoreApplication::translate("XmlLoad", "Fehlerhafter CDATA-Abschnitt");
    case pugi::status_bad_doctype:
        return QCoreApplication::translate("XmlLoad", "Fehlerhafte Dokumenttyp-Deklaration");
    case pugi::status_bad_pcdata:
        return QCoreApplication::translate("XmlLoad", "Fehlerhafter Textinhalt");
    case pugi::status_bad_start_element:
        return QCoreApplication::translate("XmlLoad", "Fehlerhaftes Start-Tag");
    case pugi::status_bad_attribute:
        return QCoreApplication::translate("XmlLoad", "Fehlerhaftes Attribut");
    case pugi::status_bad_end_element:
        return QCoreApplication::translate("XmlLoad", "Fehlerhaftes End-Tag");
    case pugi::status_end_element_mismatch:
        if (offset >= bytes.size())
            return QCoreApplication::translate(
                "XmlLoad", "Unerwartetes Dateiende: nicht alle Elemente sind geschlossen");
        return QCoreApplication::translate("XmlLoad", "Das End-Tag '%1' passt nicht zum Start-Tag")
            .arg(nameAt(bytes, offset));
    case pugi::status_no_document_element:
        return QCoreApplication::translate("XmlLoad", "Die Datei enthält kein Element");
    default:
        return QString::fromUtf8(result.description());
    }
}

bool isHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Whether the bytes after "&" form one of the predefined or numeric references.
bool validReference(std::string_view rest)
{
    for (const std::string_view name : { "lt;", "gt;", "amp;", "apos;", "quot;" }) {
        if (rest.substr(0, name.size()) == name)
            return true;
    }
    if (rest.empty() || rest[0] != '#')
        return false;
    std::size_t i = 1;
    const bool hex = rest.size() > 1 && rest[1] == 'x';
    if (hex)
        ++i;
    const std::size_t digitsStart = i;
    while (i < rest.size() && (hex ? isHex(rest[i]) : (rest[i] >= '0' && rest[i] <= '9')))
        ++i;
    return i > digitsStart && i < rest.size() && rest[i] == ';';
}

// The comments, CDATA sections, processing instructions and declarations of a text, where a bare
// "&" is allowed, walked once from the start: offsets are asked in increasing order, and every
// search goes on from where the one before stopped, so a file full of such "&" costs no more than
// one pass over it.
class MarkupSections
{
public:
    explicit MarkupSections(std::string_view text)
        : m_text(text)
        , m_nextBang(text.find("<!"))
        , m_nextQuestion(text.find("<?"))
    {
        locate(0);
    }

    // Whether the offset lies inside a section; offsets must not decrease from call to call.
    bool contain(std::size_t offset)
    {
        while (m_start != std::string_view::npos && m_start < offset) {
            if (m_end == std::string_view::npos || m_end > offset)
                return true;
            locate(m_end);
        }
        return false;
    }

private:
    // The first position of the pattern at or after `from`, remembered until the walk passes it.
    std::size_t next(std::string_view pattern, std::size_t& cached, std::size_t from) const
    {
        if (cached != std::string_view::npos && cached < from)
            cached = m_text.find(pattern, from);
        return cached;
    }

    void locate(std::size_t from)
    {
        m_start = std::min(next("<!", m_nextBang, from), next("<?", m_nextQuestion, from));
        if (m_start == std::string_view::npos)
            return;
        std::string_view closing = "?>";
        if (m_text[m_start + 1] == '!') {
            const std::string_view opening = m_text.substr(m_start);
            closing = opening.substr(0, 9) == "<![CDATA[" ? "]]>" : (opening.substr(0, 4) == "<!--" ? "-->" : ">");
        }
        const std::size_t end = m_text.find(closing, m_start + 2);
        m_end = end == std::string_view::npos ? end : end + closing.size();
    }

    std::string_view m_text;
    std::size_t m_nextBang; // the first "<!" at or after the last search start
    std::size_t m_nextQuestion;
    std::size_t m_start = std::string_view::npos; // the section at or after the last offset asked
    std::size_t m_end = std::string_view::npos; // just past its closing; npos when it is never closed
};

// pugixml leaves unknown references as written; a conforming parser rejects them. References are
// checked where they stand, and only a malformed one has its surroundings looked at.
std::optional<qsizetype> badReference(const QByteArray& bytes)
{
    const std::string_view text(bytes.constData(), std::size_t(bytes.size()));
    std::optional<MarkupSections> sections;
    for (std::size_t amp = text.find('&'); amp != std::string_view::npos; amp = text.find('&', amp + 1)) {
        if (validReference(text.substr(amp + 1, 12)))
            continue;
        if (!sections) {
            if (text.find("<!DOCTYPE") != std::string_view::npos)
                return std::nullopt; // a document type may declare entities of its own
            sections.emplace(text);
        }
        if (!sections->contain(amp))
            return qsizetype(amp);
    }
    return std::nullopt;
}

} // namespace

QString XmlLoadError::text() const
{
    return description + QCoreApplication::translate("XmlLoad", "\r\nZeile: %1, Spalte: %2").arg(line).arg(column);
}

std::optional<XmlLoadError> loadXml(pugi::xml_document& document, const QByteArray& bytes, QByteArray* workBuffer)
{
    pugi::xml_parse_result result;
    if (workBuffer) {
        workBuffer->resize(bytes.size());
        std::memcpy(workBuffer->data(), bytes.constData(), std::size_t(bytes.size()));
        result = document.load_buffer_inplace(
            workBuffer->data(), std::size_t(workBuffer->size()), pugi::parse_default, pugi::encoding_auto);
    } else {
        result = document.load_buffer(
            bytes.constData(), std::size_t(bytes.size()), pugi::parse_default, pugi::encoding_auto);
    }
    if (!result) {
        qsizetype offset = qsizetype(result.offset);
        // An element left open is reported where the parser stopped; the fault is the file's end.
        if (result.status == pugi::status_end_element_mismatch && onlySpaceFrom(bytes, offset))
            offset = bytes.size();
        return errorAt(bytes, offset, describe(result, bytes, offset));
    }

    const pugi::xml_node root = document.document_element();
    for (pugi::xml_node sibling = root.next_sibling(); sibling; sibling = sibling.next_sibling()) {
        if (sibling.type() == pugi::node_element)
            return errorAt(bytes, sibling.offset_debug(),
                QCoreApplication::translate("XmlLoad", "Nur ein Element der obersten Ebene ist zulässig ('%1')")
                    .arg(QString::fromUtf8(sibling.name())));
    }
    // Text outside the root element is dropped by pugixml without a word.
    qsizetype first = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (first < bytes.size() && isSpace(bytes[first]))
        ++first;
    qsizetype last = bytes.size() - 1;
    while (last >= 0 && isSpace(bytes[last]))
        --last;
    if (first < bytes.size() && bytes[first] != '<')
        return errorAt(bytes, first, QCoreApplication::translate("XmlLoad", "Text vor dem Element der obersten Ebene"));
    if (last >= 0 && bytes[last] != '>')
        return errorAt(bytes, last, QCoreApplication::translate("XmlLoad", "Text nach dem Element der obersten Ebene"));

    if (const auto bad = badReference(bytes))
        return errorAt(bytes, *bad, QCoreApplication::translate("XmlLoad", "Ungültiger Verweis auf eine Entität"));
    return std::nullopt;
}
