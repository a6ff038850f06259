/*
 * Wraps a QLockFile named Fahrkontor.lock in the program folder, so that each folder has one
 * running writer, and handles locks written on another computer. tryLock records in
 * m_otherComputer whose lock stood in the way. acquire asks the player whether to take such a lock
 * over, and message() turns the last outcome into the text shown. The owner lines of the lock file
 * are read directly to tell a damaged lock from a live one, and this computer from another.
 */
#include "common/ProgramFolderLock.h"

#include "common/AppTitle.h"
#include "common/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>

#include <QCoreApplication>

namespace {

// The owner lines of a lock file: process id, program, computer name, computer id, boot id.
struct Owner
{
    bool readable = false;
    QString computer;
    QByteArray computerId;
};

Owner ownerOf(const QString& fileName)
{
    QFile file(fileName);
    Owner owner;
    if (!file.open(QIODevice::ReadOnly))
        return owner;
    const QList<QByteArray> lines = file.read(4096).split('\n');
    bool numeric = false;
    // Readable only when the first line is a positive number, so an empty or cut file is not
    // readable.
    owner.readable = lines.value(0).trimmed().toLongLong(&numeric) > 0 && numeric;
    owner.computer = QString::fromUtf8(lines.value(2).trimmed());
    owner.computerId = lines.value(3).trimmed();
    return owner;
}

// The computer id decides where both sides have one; the name where not.
bool ofThisComputer(const Owner& owner)
{
    const QByteArray ownId = QSysInfo::machineUniqueId();
    // When both sides have an id, the id decides alone, even if the computer names match.
    if (!owner.computerId.isEmpty() && !ownId.isEmpty())
        return owner.computerId == ownId;
    // A lock without a computer name is taken as this computer's.
    return owner.computer.isEmpty() || owner.computer == QSysInfo::machineHostName();
}

} // namespace

ProgramFolderLock::ProgramFolderLock(const QString& programFolder)
    : m_file(programFolder + QStringLiteral("Fahrkontor.lock"))
{
    // The program runs for hours: its lock never turns stale by age while it lives.
    m_file.setStaleLockTime(0);
}

bool ProgramFolderLock::tryLock()
{
    // Cleared first, so message() and acquire see only the owner found by this attempt.
    m_otherComputer.clear();
    // QLockFile itself takes over the lock of a process that has ended on this computer.
    if (m_file.tryLock(0))
        return true;
    // Any error other than LockFailedError ends here, and message() then says the file cannot be
    // made.
    if (m_file.error() != QLockFile::LockFailedError)
        return false;
    const Owner owner = ownerOf(m_file.fileName());
    if (!owner.readable)
        return m_file.removeStaleLockFile() && m_file.tryLock(0);
    if (!ofThisComputer(owner))
        m_otherComputer = owner.computer.isEmpty() ? QString::fromLatin1(owner.computerId) : owner.computer;
    // A live lock of this computer leaves m_otherComputer empty.
    return false;
}

bool ProgramFolderLock::takeOver()
{
    m_otherComputer.clear();
    return m_file.removeStaleLockFile() && m_file.tryLock(0);
}

QString ProgramFolderLock::message() const
{
    if (!m_otherComputer.isEmpty()) {
        return QCoreApplication::translate("ProgramFolderLock",
            "Fahrkontor läuft vielleicht noch auf dem Computer %1 in diesem Ordner (Sperrdatei %2).")
            .arg(m_otherComputer, shownName());
    }
    if (m_file.error() == QLockFile::LockFailedError)
        return QCoreApplication::translate(
            "ProgramFolderLock", "Fahrkontor läuft bereits in diesem Ordner.\r\nSperrdatei: %1")
            .arg(shownName());
    return QCoreApplication::translate("ProgramFolderLock", "Die Sperrdatei %1 kann nicht angelegt werden.")
        .arg(shownName());
}

bool ProgramFolderLock::acquire(Dialogs& dialogs)
{
    if (tryLock())
        return true;
    if (!m_otherComputer.isEmpty()) {
        const QString frage = QCoreApplication::translate("ProgramFolderLock",
            "Die Sperrdatei %1 wurde auf dem Computer %2 angelegt. Läuft Fahrkontor dort noch in "
            "diesem Ordner, dürfen nicht beide Programme zugleich arbeiten.\r\nTrotzdem starten?")
                                  .arg(shownName(), m_otherComputer);
        if (dialogs.FrageDialog(appTitle(), frage, DialogKind::Warning, DialogButtons::YesNo, CaptionSet::jaNein())
            != DialogAnswer::Yes)
            return false;
        // If the takeover fails, m_otherComputer is already clear, so message() reports from the
        // lock file's error.
        if (takeOver())
            return true;
    }
    dialogs.message(message());
    return false;
}

QString ProgramFolderLock::shownName() const
{
    return QDir::toNativeSeparators(m_file.fileName());
}
