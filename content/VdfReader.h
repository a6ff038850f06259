#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One entry of a Valve key-value text: a key with either a text value or a block of entries.
struct VdfEntry
{
    QString key;
    QString value; // the text value; empty for a block
    bool isBlock = false;
    QList<VdfEntry> children;

    // The first child whose key matches without regard to case, or nullptr.
    const VdfEntry* child(const QString& name) const;
};

// Reads the key-value text Steam writes (libraryfolders.vdf, appmanifest_*.acf): quoted or bare
// tokens, braces for blocks, "//" comments, and the escapes \\ \" \n \t inside quotes. The reader is
// tolerant: a missing closing brace or quote ends the text, a stray closing brace is skipped, and a
// key without a value is dropped, so a damaged file still yields what it plainly holds.
QList<VdfEntry> parseVdf(const QByteArray& text);
