#pragma once

#include "common/FileProgress.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>
#include <QStringList>
#include <filesystem>

// Small real folder trees for the file-operation tests: written from a list of entries and read
// back as one map, so a whole tree is compared at once.
namespace tree {

// Writes a file (and its folders) with the given content.
inline void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
}

// Every entry below the folder, links not followed: relative path -> "dir", "link:<target>" or the
// file's content.
inline QMap<QString, QByteArray> snapshot(const QString& folder)
{
    namespace fs = std::filesystem;
    QMap<QString, QByteArray> entries;
    std::error_code error;
    const fs::path root(QFile::encodeName(folder).toStdString());
    for (fs::recursive_directory_iterator it(root, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        const QString relative = QFile::decodeName(it->path().lexically_relative(root).c_str());
        if (it->is_symlink())
            entries.insert(relative, "link:" + QByteArray(fs::read_symlink(it->path()).c_str()));
        else if (it->is_directory())
            entries.insert(relative, "dir");
        else {
            QFile file(QFile::decodeName(it->path().c_str()));
            file.open(QIODevice::ReadOnly);
            entries.insert(relative, file.readAll());
        }
    }
    return entries;
}

// Only the files and links of a snapshot.
inline QMap<QString, QByteArray> filesOf(const QMap<QString, QByteArray>& entries)
{
    QMap<QString, QByteArray> files;
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it.value() != "dir")
            files.insert(it.key(), it.value());
    }
    return files;
}

} // namespace tree

// A progress watcher that records the entries it is shown and cancels at the n-th distinct one
// (counting from 1; 0 never cancels).
class ScriptedProgress : public FileProgress
{
public:
    explicit ScriptedProgress(int cancelAt = 0)
        : m_cancelAt(cancelAt)
    {
    }

    void begin(const QString& title) override { titles << title; }
    bool step(const QString& entry) override
    {
        if (entries.isEmpty() || entries.last() != entry)
            entries << entry;
        if (m_cancelAt > 0 && entries.size() >= m_cancelAt)
            return false;
        return true;
    }
    void end() override { ++ended; }

    QStringList titles;
    QStringList entries;
    int ended = 0;

private:
    int m_cancelAt;
};
