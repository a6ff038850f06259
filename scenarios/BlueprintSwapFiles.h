#pragma once

#include "scenarios/BlueprintSwap.h"

#include <QByteArray>
#include <QString>
#include <filesystem>

// How a swap and its undo put files on the disk: a new file written under a temporary name beside
// its target, flushed, read back, then renamed into place; and the hash that later tells whether a
// file is still the one written. Failures come back as German texts (translated) naming the file.
namespace swapfiles {

// Tells whether a file is still the one the swap wrote (BLAKE2b, as hex).
QString hashOf(const QByteArray& bytes);
// A path as the player's system writes it, for messages.
QString shown(const QString& path);
std::filesystem::path fsPath(const QString& path);
// The route's folder as a path text below the simulator folder (a path text).
QString routeFolderText(const QString& rwVerzeichnis, const QString& route);

bool readFile(const QString& path, QByteArray& bytes, QString& failure);
// Writes the bytes under the path; the caller flushes them.
bool writeUnflushed(const QString& path, const QByteArray& bytes, QString& failure);
// Writes the bytes under the path and flushes them.
bool writeFlushed(const SwapSetup& setup, const QString& path, const QByteArray& bytes, QString& failure);
bool flushFolder(const SwapSetup& setup, const QString& folder, QString& failure);

// The name a new file is written under beside its target until it is complete.
QString temporaryOf(const QString& target);

enum class PlaceResult { Done, Failed, Stopped };
// Puts the bytes in place of the target: written to a temporary name beside it, flushed, read back
// and compared, then renamed over the target and the folder flushed. The target is untouched until
// the rename; Stopped when the setup's beforeRename seam stopped it there. (Undo puts back one
// scenario's files this way; a swap writes in stages over all its scenarios.)
PlaceResult placeFile(const SwapSetup& setup, const QString& target, const QByteArray& bytes, QString& failure);

} // namespace swapfiles
