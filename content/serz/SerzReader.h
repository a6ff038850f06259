#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "content/serz/SerzError.h"

// What the next record of a ".bin" file is. Marker is reported only when asked for (see
// reportMarkers); by default the reader skips those records.
enum class SerzEvent { Open, Close, Value, Array, Reference, Nil, Blob, End, Marker };

enum class SerzType { Bool, Int8, UInt8, Int16, UInt16, Int32, UInt32, Int64, UInt64, Float32, Float64, String };

// The type name as the files spell it ("bool", "sInt32", "cDeltaString", ...).
inline std::string_view serzTypeName(SerzType type)
{
    constexpr std::string_view names[] = { "bool", "sInt8", "sUInt8", "sInt16", "sUInt16", "sInt32", "sUInt32",
        "sInt64", "sUInt64", "sFloat32", "sFloat64", "cDeltaString" };
    return names[int(type)];
}
// Bytes a value of the type takes; 0 for String (a string field of varying size).
inline int serzTypeSize(SerzType type)
{
    constexpr quint8 sizes[] = { 1, 1, 1, 2, 2, 4, 4, 8, 8, 4, 8, 0 };
    return sizes[int(type)];
}
inline bool serzTypeIsFloat(SerzType type)
{
    return type == SerzType::Float32 || type == SerzType::Float64;
}
// A double as the nearest value a 64-bit integer holds (NaN as 0), without the undefined cast of a
// value out of range.
qint64 serzClampedInteger(double value);

// A pull reader of the simulator's binary files (magic "SERZ"): next() steps from record to
// record and the accessors describe the current one. It builds no tree and copies no names:
// names and texts are views into the buffer. Structure is checked as it goes (one root, every
// close matching its open, child counts), so a caller that reads to End has read a sound file.
// Damage raises SerzError naming the file, the byte offset and the reason.
class SerzReader
{
public:
    // The buffer must outlive the reader; fileName is only used in error messages.
    SerzReader(QByteArrayView data, const QString& fileName);

    // The next record. After End, further calls return End again.
    SerzEvent next();

    // Also report the unknown "FF 43" records as Marker events (marker() holds their number).
    void reportMarkers(bool on) { m_reportMarkers = on; }

    // UTF-8 name of the current Open, Close, Value, Array or Reference; empty for the others.
    std::string_view name() const { return m_strings[m_name]; }
    // The same name as a small number (its place in the file's string table; 0 for no name), so a
    // caller can compare numbers instead of texts. Equal names share one id unless the file
    // stored the text twice.
    quint32 nameId() const { return m_name; }
    // Nesting depth of the current event: the root's Open and Close are 1, its children 2; End 0.
    int depth() const { return m_depth; }
    // Open: its id; Reference: the referenced id.
    quint32 id() const { return m_id; }
    // Open only: the number of direct children the record declares.
    quint32 childCount() const { return m_children; }
    // Value and Array.
    SerzType type() const { return m_type; }
    std::string_view typeName() const { return serzTypeName(m_type); }
    // Value of type String: UTF-8 as stored (it may hold control characters).
    std::string_view text() const;
    // The same as QString, with the mangled 8-bit characters U+FF80..U+FFFF repaired (their low
    // byte taken as a Windows-1252 character).
    QString textAsQString() const;
    // Value of an integer or bool type (unsigned 64-bit values above the signed range wrap).
    qint64 integer() const;
    // The same for sUInt64 without wrapping.
    quint64 unsignedInteger() const;
    // Value of a float type, or of an integer type widened.
    double number() const;
    // Array: number of elements and each one widened to double.
    int arraySize() const { return m_arraySize; }
    double arrayElement(int i) const;
    // The same for an array of an integer type, exact (sUInt64 above the signed range wraps).
    qint64 arrayInteger(int i) const;
    // Blob: its bytes (a view into the buffer); Marker: the marker's u32 in marker().
    QByteArrayView blob() const
    {
        return m_event == SerzEvent::Blob ? QByteArrayView(m_payload, m_blobSize) : QByteArrayView();
    }
    quint32 marker() const { return m_id; }
    // Byte offset of the current record.
    qsizetype offset() const { return m_recordOffset; }

    // After Open: reads on to its matching Close and consumes it (checking what it reads).
    void skipElement();

    // Ceiling on nesting; deeper files are taken as damaged (real ones stay below 30).
    static constexpr int maxDepth = 512;

private:
    // How a skip passes over a repeat of the slot (see skipRepeats).
    enum class Shape : quint8 {
        Child, // a value of a fixed size, a reference or a nil: `fixed` bytes, one child
        Open,
        Close,
        Other // a text value, an array, a blob or a marker
    };
    struct Slot
    {
        quint8 kind = 0;
        Shape shape = Shape::Other;
        quint8 fixed = 0; // Child: the bytes of its payload
        SerzType type = SerzType::Bool;
        quint32 name = 0; // string table index
    };
    struct Frame
    {
        quint32 name;
        quint32 declared;
        quint32 counted;
        quint32 limit; // children it takes: the root of a save file declares none but takes any
        qsizetype offset;
    };
    // The open elements, innermost last, in storage of the deepest nesting allowed: every push is
    // checked against maxDepth first, so none grows it, and a skip works on the frames in place.
    class FrameStack
    {
    public:
        FrameStack()
            : m_frames(new Frame[maxDepth])
        {
        }
        bool empty() const { return m_size == 0; }
        std::size_t size() const { return m_size; }
        Frame& back() { return m_frames[m_size - 1]; }
        const Frame& back() const { return m_frames[m_size - 1]; }
        void push_back(const Frame& frame) { m_frames[m_size++] = frame; }
        void pop_back() { --m_size; }
        Frame* data() { return m_frames.get(); }
        void resize(std::size_t size) { m_size = size; }

    private:
        std::unique_ptr<Frame[]> m_frames;
        std::size_t m_size = 0;
    };

    // Damage found in the hot paths, told by a number so that no text is built there.
    enum class Damage {
        NoText,
        TextTooLong,
        TextCut,
        UnknownType,
        SecondRoot,
        TooDeep,
        TextList,
        LooseBlob,
        UnknownKind,
        EmptySlot
    };

    // The reasons of damage, built only when it is found (kept out of the hot paths).
    [[noreturn]] Q_NEVER_INLINE void fail(qsizetype at, Damage damage, qint64 a = 0, qint64 b = 0) const;
    [[noreturn]] Q_NEVER_INLINE void fail(qsizetype at, const QString& reason) const;
    [[noreturn]] Q_NEVER_INLINE void failTruncated(const char* what) const;
    [[noreturn]] Q_NEVER_INLINE void failOutsideRoot() const;
    [[noreturn]] Q_NEVER_INLINE void failTooManyChildren() const;
    [[noreturn]] Q_NEVER_INLINE void failClose() const;
    [[noreturn]] Q_NEVER_INLINE void failAtEnd() const;
    QString nameText(quint32 id) const;
    void need(qsizetype bytes, const char* what);
    quint8 readU8();
    quint16 readU16();
    quint32 readU32();
    quint32 readString(); // string field -> table index
    qsizetype textEnd(qsizetype start, quint32 characters) const;
    SerzType readType();
    // The record's kind, name and type, from its own bytes or a history slot.
    Q_ALWAYS_INLINE quint8 readHeader();
    Q_ALWAYS_INLINE SerzEvent finishRecord(quint8 kind);
    void countChild();
    void skipRepeats(std::size_t outside);
    Q_ALWAYS_INLINE bool skipOther(const Slot& slot, qsizetype& pos, bool fits);

    const char* m_data;
    qsizetype m_size;
    qsizetype m_pos = 0;
    QString m_fileName;
    bool m_reportMarkers = false;
    bool m_rootClosed = false;
    bool m_ended = false;

    std::vector<std::string_view> m_strings;
    // The type each of the first string table entries names, once met as a type (-1: not yet).
    std::array<qint8, 256> m_typeOfString;
    std::array<Slot, 255> m_history {};
    quint32 m_fullRecords = 0;
    FrameStack m_stack;

    // The current record.
    SerzEvent m_event = SerzEvent::End;
    qsizetype m_recordOffset = 0;
    quint32 m_name = 0; // index 0 of m_strings is reserved for the empty name
    int m_depth = 0;
    quint32 m_id = 0;
    quint32 m_children = 0;
    SerzType m_type = SerzType::Bool;
    const char* m_payload = nullptr;
    quint32 m_textIndex = 0;
    int m_arraySize = 0;
    qsizetype m_blobSize = 0;
};
