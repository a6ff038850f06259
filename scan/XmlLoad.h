#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace pugi {
class xml_document;
}

// Why a properties file was rejected, with the place of the fault (line and column from 1).
struct XmlLoadError
{
    int line = 0;
    int column = 0;
    QString description;
    // The text shown to the user: the description and the line it names.
    QString text() const;
};

// Parses the bytes into the document. A file whose structure is broken is rejected: tags that do
// not match or are not closed, a truncated file, an unknown or malformed entity reference, text or
// a second element outside the root element. Control characters inside values are accepted.
// With a work buffer the bytes are copied into it and parsed there, and the document keeps
// pointing into it; the buffer keeps its memory from file to file.
std::optional<XmlLoadError> loadXml(
    pugi::xml_document& document, const QByteArray& bytes, QByteArray* workBuffer = nullptr);
