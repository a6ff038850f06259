#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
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

// A text value given anew: the Value record of type cDeltaString starting at `record` (a byte
// offset of the original, as SerzReader::offset() tells it) gets `utf8`.
struct TextChange
{
    qsizetype record = 0;
    QByteArray utf8;
};

// The original with the changes made (`changes` in the order of their offsets). Raises FkError
// (SerzError) when the bytes are no readable ".bin" file or a change names no text value record.
QByteArray replaceTexts(QByteArrayView original, const QString& fileName, const std::vector<TextChange>& changes);
