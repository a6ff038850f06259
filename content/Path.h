#pragma once

#include <QString>
#include <filesystem>

// A place on this machine's disk. Settings and stored values hold Windows-style path texts; such a
// text is resolved once where it enters (both separators, each component matched without regard to
// case) and from there on its real path is passed on, joined and compared as it is.
class Path
{
public:
    Path() = default;

    // The real path the text names.
    static Path resolved(const QString& text);

    bool isEmpty() const { return m_path.isEmpty(); }
    bool isAbsolute() const;
    bool isFolder() const;
    // The real path with '/' separators.
    const QString& toString() const { return m_path; }
    // As the player is shown it: the platform's separators, and each existing component spelled
    // as on disk (on Linux the resolved path has those names already).
    QString toNative() const;
    std::filesystem::path toFs() const;

    // The place of a relative Windows-style text below this one, its components matched like any
    // other text's. Nothing is checked: a text from stored or listed names is checked first.
    Path join(const QString& relativeText) const;

    // Strictly inside the folder once both are canonical; the folder is not inside itself.
    bool isInside(const Path& folder) const;
    // The same place as the other, or one lies inside the other.
    bool isSameOrNested(const Path& other) const;

    bool operator==(const Path& other) const = default;

private:
    // The link-free path: the deepest existing ancestor made canonical, the missing rest appended
    // as written.
    Path canonical() const;

    explicit Path(QString realPath)
        : m_path(std::move(realPath))
    {
    }

    QString m_path;
};
