#pragma once

#include "content/FileProgress.h"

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
    const fs::path root(folder.toStdU16String());
    for (fs::recursive_directory_iterator it(root, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        const QString relative = QString::fromStdU16String(it->path().lexically_relative(root).generic_u16string());
        if (it->is_symlink())
            entries.insert(relative,
                "link:" + QString::fromStdU16String(fs::read_symlink(it->path()).generic_u16string()).toUtf8());
        else if (it->is_directory())
            entries.insert(relative, "dir");
        else {
            QFile file(QString::fromStdU16String(it->path().u16string()));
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

// A progress watcher that records the entries it is shown and cancels at the n-th distinct one, or
// at the n-th call of all (counting from 1; 0 never cancels).
class ScriptedProgress : public FileProgress
{
public:
    explicit ScriptedProgress(int cancelAt = 0, int cancelAtCall = 0)
        : m_cancelAt(cancelAt)
        , m_cancelAtCall(cancelAtCall)
    {
    }

    void begin(const QString& title) override { titles << title; }
    bool step(const QString& entry) override
    {
        if (entries.isEmpty() || entries.last() != entry)
            entries << entry;
        ++calls;
        if ((m_cancelAt > 0 && entries.size() >= m_cancelAt) || (m_cancelAtCall > 0 && calls >= m_cancelAtCall))
            return false;
        return true;
    }
    void end() override { ++ended; }

    QStringList titles;
    QStringList entries;
    int ended = 0;
    int calls = 0;

private:
    int m_cancelAt;
    int m_cancelAtCall;
};
