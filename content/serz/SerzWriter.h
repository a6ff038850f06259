#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QtGlobal>
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "content/serz/SerzReader.h"

// Builds a ".bin" file from events, for tests and the generator. It encodes as the simulator
// does: a record is written in full the first time and later repeated through its history slot
// (255 slots, the n-th full record in slot n mod 255, an overwritten slot forgotten), a text is
// written inline the first time and later by its index. It checks nothing, so tests can also
// build damaged files with it (appendRaw adds bytes as they are).
class SerzWriter
{
public:
    // For open(): fill in the number of direct children when the element is closed.
    static constexpr quint32 countChildren = 0xFFFFFFFF;

    SerzWriter();

    void open(std::string_view name, quint32 id = 0, quint32 children = countChildren);
    void close(std::string_view name);
    void value(std::string_view name, SerzType type, qint64 value);
    void value(std::string_view name, double value, SerzType type = SerzType::Float32);
    void text(std::string_view name, std::string_view utf8);
    void reference(std::string_view name, quint32 id);
    void nil();
    // At most 255 elements (the count is one byte); further ones are dropped.
    void array(std::string_view name, SerzType type, std::span<const double> elements);
    // The same for an integer type, with values beyond a double's precision.
    void array(std::string_view name, SerzType type, std::span<const qint64> elements);
    void blob(QByteArrayView bytes);
    void unknownMarker(quint32 value);
    void appendRaw(QByteArrayView bytes) { m_out.append(bytes); }

    // Bytes written so far (the header included).
    qsizetype size() const { return m_out.size(); }
    QByteArray finish() { return m_out; }

private:
    // Writes the record's lead: its slot when the same kind, name and type sit in the history,
    // else the full form (which then takes the next slot).
    void lead(quint8 kind, std::string_view name = {}, std::string_view type = {}, bool hasName = false,
        bool hasType = false);
    void string(std::string_view utf8);
    void u8(quint8 v) { m_out.append(char(v)); }
    void u32(quint32 v);
    void scalar(SerzType type, qint64 integer, double number);
    void childAdded();

    struct Frame
    {
        qsizetype childrenAt; // -1: children given by the caller
        quint32 counted;
    };

    QByteArray m_out;
    QHash<QByteArray, quint16> m_strings;
    QHash<QByteArray, int> m_slotOf; // record key -> slot
    std::array<QByteArray, 255> m_slotKey;
    quint32 m_fullRecords = 0;
    std::vector<Frame> m_stack;
};
