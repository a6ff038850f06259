#pragma once

#include <QByteArray>
#include <QString>

// The database and the simulator's line-read values hold Windows-1252 bytes; in memory we keep
// QString. These two functions are the only place where the two meet. Every byte value maps to
// exactly one character and back: the five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) map to the C1 control characters of the same code.
QString fromCp1252(const char* data, qsizetype size);
QString fromCp1252(const QByteArray& bytes);

// Characters outside Windows-1252 become "?".
QByteArray toCp1252(const QString& text);
void appendCp1252(QByteArray& out, QStringView text);

// The byte a character stands for, or '?' when it has none; used by rules that compare by code.
unsigned char cp1252Code(QChar c);
