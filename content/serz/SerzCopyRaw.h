#pragma once

#include "content/serz/SerzReader.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <string_view>
#include <vector>

// Changing a few texts of a ".bin" file without encoding it anew: every record is carried over as
// its bytes, and only the string fields that must change are written again. A file of a hundred
// thousand records with a dozen texts changed costs little more than copying its bytes.
//
// The file's string table is why this takes care: a text is written in full the first time and
// later by its place in the table, so giving one text anew shifts what later places mean. The copy
// keeps track of where each text of the original lies in the new file's table and writes each
// reference to the new place; a text first written inside a changed field is written in full where
// the new file first uses it. Records keep their form (full or repeated through the history), since
// names and types do not change. So the new file is what SerzWriter makes from the changed records:
// each text in full at its first use, later by its first place.

// One record of a file as a SerzReader (reporting markers) read it: what the passes after a first
// walk need, so that they need not decode the file again. Views point into the file's buffer.
struct SerzRecord
{
    qsizetype offset = 0; // of the record's first byte
    std::string_view name;
    std::string_view text; // Value of type String
    const char* payload = nullptr; // Value of another type: its bytes; Array: its count, then its elements
    quint32 payloadSize = 0; // Blob: its bytes
    quint32 id = 0; // Open, Reference; Marker: its number
    quint32 children = 0; // Open: as declared; Array: its number of elements
    int depth = 0;
    SerzEvent event = SerzEvent::End;
    SerzType type = SerzType::Bool; // Value and Array
};
using SerzRecords = std::vector<SerzRecord>;

// The reader's current record (`event`, as next() returned it; `data` the reader's buffer).
SerzRecord serzRecordOf(SerzEvent event, const SerzReader& reader, const char* data);

// Where the payload of the reader's current Value or Array record begins in `data`, the reader's
// buffer: after its lead, one byte for a repeat, else the kind and the name and type fields.
const char* serzPayloadOf(const char* data, const SerzReader& reader);

// A text value given anew: the Value record of type cDeltaString starting at `record` (a byte
// offset of the original, as SerzReader::offset() tells it) gets `utf8`.
struct TextChange
{
    qsizetype record = 0;
    QByteArray utf8;
};

// The original with the changes made (`changes` in the order of their offsets). Raises FkError
// (SerzError) when the bytes are no readable ".bin" file or a change names no text value record.
// With `records`, every record of the original as a walk to its end read it, the file is not read
// again.
QByteArray replaceTexts(QByteArrayView original, const QString& fileName, const std::vector<TextChange>& changes,
    const SerzRecords* records = nullptr);
