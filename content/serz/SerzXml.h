#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class SerzReader;

// The XML form of a ".bin" file, exactly as the simulator's own converter writes it (UTF-8, LF
// line ends, one tab per level, the "d:" attributes for ids, types and floats). Raises SerzError
// when the file is damaged; nothing is returned then.
QByteArray serzToXml(QByteArrayView data, const QString& fileName);

// The same for a reader that has not been stepped yet; the text is appended to out.
void appendSerzXml(SerzReader& reader, QByteArray& out);
