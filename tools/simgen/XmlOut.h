#pragma once

#include "Random.h"

#include <QByteArray>
#include <QByteArrayView>

namespace simgen {

// A text in the simulator's localised-string block. Texts are kept as the raw bytes that go between
// the tags: UTF-8, with XML references already written out (&apos;, &quot;, &amp;).
struct LocalisedText
{
    QByteArray english;
    QByteArray german;
    bool germanSelfClosing = false; // <German .../> instead of an element with (maybe empty) text
    bool allLanguages = false; // French to Russian repeat the English text, as many loco packs do
};

// The simulator writes a GUID twice: as two 64-bit numbers and as the usual text.
struct Guid
{
    quint64 first = 0;
    quint64 second = 0;

    static Guid make(Random& random);
    QByteArray text() const;
};

enum class LineEnds { Lf, CrLf, Mixed };

// Inside a value, stands for a line break that stays a bare LF even in a CRLF file: the editor
// writes multi-line names that way, which is how files with mixed line ends come about.
inline constexpr char kBareLineFeed = '\x01';

// Builds a properties file line by line with tab indentation, always with LF; withLineEnds()
// converts the finished text in one pass.
class XmlOut
{
public:
    explicit XmlOut(qsizetype reserve) { m_bytes.reserve(reserve); }

    void line(int depth, QByteArrayView text);
    void open(int depth, QByteArrayView name);
    void openWithId(int depth, QByteArrayView name, quint32 id);
    void close(int depth, QByteArrayView name);
    void value(int depth, QByteArrayView name, QByteArrayView type, QByteArrayView text);
    // A number element with the simulator's binary spelling of the value beside the text.
    void number(int depth, QByteArrayView name, QByteArrayView type, double value);
    void number(int depth, QByteArrayView name, QByteArrayView type, const QByteArray& text);
    void localised(int depth, QByteArrayView name, const LocalisedText& text, const Guid& key);
    void guid(int depth, QByteArrayView name, const Guid& guid);
    void blueprintSet(int depth, QByteArrayView provider, QByteArrayView product, quint32 id = 0);
    void absoluteBlueprint(
        int depth, QByteArrayView name, QByteArrayView provider, QByteArrayView product, QByteArrayView blueprintId);

    qsizetype size() const { return m_bytes.size(); }
    QByteArray take() { return std::move(m_bytes); }
    void append(const QByteArray& bytes) { m_bytes.append(bytes); }

private:
    void indent(int depth) { m_bytes.append(depth, '\t'); }

    QByteArray m_bytes;
};

QByteArray withLineEnds(const QByteArray& text, LineEnds ends);

} // namespace simgen
