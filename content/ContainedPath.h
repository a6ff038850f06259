#pragma once

#include <QString>
#include <optional>

// Names that come from stored values or folder listings are joined below a folder by plain text
// concatenation. These checks make sure such a path stays inside the folder it belongs to, so that
// a route number like "..\..\elsewhere" or a link pointing out of the simulator is never read,
// started, moved or deleted.

// One plain name: not empty, no separator of either kind, not "." or "..", no drive letter.
bool isPlainName(const QString& name);

// A relative path text (either separator) whose components never climb: not empty, not absolute,
// no drive letter, no "." or ".." component.
bool isRelativeBelow(const QString& relativeText);

// Whether the path text, once resolved (links followed as far as the path exists), lies strictly
// inside the folder text, also resolved. The folder itself is not inside itself.
bool liesInside(const QString& pathText, const QString& folderText);

// The folder text joined with the relative text by a backslash, when the relative text is below
// the folder both by its components and after resolving; nothing otherwise.
std::optional<QString> joinInside(const QString& folderText, const QString& relativeText);
