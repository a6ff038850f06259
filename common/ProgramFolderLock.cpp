#include "common/ProgramFolderLock.h"

ProgramFolderLock::ProgramFolderLock(const QString& programFolder)
    : m_file(programFolder + QStringLiteral("Fahrkontor.lock"))
{
    // The program runs for hours: its lock never turns stale while it lives.
    m_file.setStaleLockTime(0);
}

bool ProgramFolderLock::tryLock()
{
    return m_file.tryLock(0);
}

QString ProgramFolderLock::message() const
{
    if (m_file.error() == QLockFile::LockFailedError)
        return QStringLiteral("Fahrkontor läuft bereits in diesem Ordner.");
    return QStringLiteral("Die Sperrdatei %1 kann nicht angelegt werden.").arg(m_file.fileName());
}
