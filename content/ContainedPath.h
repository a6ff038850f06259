#pragma once

#include <QString>
#include <optional>

// Names that come from stored values or folder listings are joined below a folder by plain text
// concatenation. These checks make sure such a path stays inside the folder it belongs to, so that
// a route number like "..\..\elsewhere" or a link pointing out of the simulator is never read,
// started, moved or deleted.

// One plain name: not empty, no separator of either kind, no drive letter, and not ending in a dot
// or a blank (Windows drops those, so "." and ".." are no plain names either).
bool isPlainName(const QString& name);

// A path text that names its place fully: a drive with its root ("C:\..."), a network share
// ("\\server\share"), or on Linux a path from the root. A relative text would depend on the folder
// the program was started in.
bool isAbsolutePathText(const QString& text);

// A relative path text (either separator) whose components never climb: not empty, not absolute,
// no drive letter, no "." or ".." component.
bool isRelativeBelow(const QString& relativeText);

// Whether the path text, once resolved (links followed as far as the path exists), lies strictly
// inside the folder text, also resolved. The folder itself is not inside itself.
bool liesInside(const QString& pathText, const QString& folderText);

// Whether the two texts, resolved, name the same folder or one lies inside the other.
bool sameOrNested(const QString& pathText, const QString& folderText);

// The folder text joined with the relative text by a backslash, when the relative text is below
// the folder both by its components and after resolving; nothing otherwise.
std::optional<QString> joinInside(const QString& folderText, const QString& relativeText);
