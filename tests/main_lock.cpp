// The lock on the program folder: a lock no running program can hold any more is taken over by
// itself, another computer's lock only when the player says so, and every refusal names the file.

#include "common/ProgramFolderLock.h"
#include "common/testing/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each instance owns a fresh temporary folder. folder and lockFile are built from dir in
// declaration order, which is also the order in which members are initialised.
struct LockOrdner
{
    QTemporaryDir dir;
    QString folder = dir.path() + QLatin1Char('/');
    QString lockFile = folder + QStringLiteral("Fahrkontor.lock");

    // Writes raw bytes over the lock file. An ASSERT inside this void helper returns only from the
    // helper, not from the calling test.
    void schreibe(const QByteArray& inhalt) const
    {
        QFile file(lockFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(inhalt);
    }
    QByteArray inhalt() const
    {
        QFile file(lockFile);
        // A missing or unreadable file reads as empty bytes, so a later startsWith check simply
        // fails.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// A lock as QLockFile writes it: process id, program, computer name, computer id, boot id.
QByteArray lockVon(qint64 pid, const QByteArray& computer, const QByteArray& computerId, const QByteArray& bootId)
{
    // The program line is fixed. Only the process id, computer name, computer id and boot id
    // differ between cases.
    return QByteArray::number(pid) + "\nfk_tests\n" + computer + '\n' + computerId + '\n' + bootId + '\n';
}

// Process id written for the ended-process case; the test expects no running program to hold this
// id.
const qint64 kBeendeterProzess = 2147483640;

TEST(ProgramFolderLockStale, LocksNoRunningProgramCanHoldAreTakenOverWithoutAQuestion)
{
    const QByteArray hier = QSysInfo::machineHostName().toUtf8();
    const QByteArray hierId = QSysInfo::machineUniqueId();
    // The last case uses this process's own id on this computer, so only the differing boot id
    // marks that lock as stale.
    const struct
    {
        const char* name;
        QByteArray inhalt;
    } faelle[] = {
        { "empty: a crash while it was written", QByteArray() },
        { "unreadable", QByteArray("\x01\x02 kein Inhalt\n") },
        { "of a process that has ended", lockVon(kBeendeterProzess, hier, hierId, QSysInfo::bootUniqueId()) },
        { "of an earlier boot of this computer",
            lockVon(QCoreApplication::applicationPid(), hier, hierId, "frueherer-start") },
    };
    // Each case gets a fresh folder and fresh dialogs, so a lock taken over in one case cannot
    // affect the next.
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        LockOrdner o;
        o.schreibe(fall.inhalt);
        ScriptedDialogs dialogs;
        ProgramFolderLock lock(o.folder);
        EXPECT_TRUE(lock.acquire(dialogs));
        EXPECT_TRUE(dialogs.shown().isEmpty());
        // The taken-over lock is rewritten, and its first line is now this process's id.
        EXPECT_TRUE(o.inhalt().startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
    }
}

TEST(ProgramFolderLockStale, ALockOfARunningProgramHereRefusesAndNamesTheFile)
{
    LockOrdner o;
    ProgramFolderLock erster(o.folder);
    // The first lock is held, so the second acquire meets a live lock from this same process on
    // this computer and refuses without asking.
    ASSERT_TRUE(erster.tryLock());
    ScriptedDialogs dialogs;
    ProgramFolderLock zweiter(o.folder);
    EXPECT_FALSE(zweiter.acquire(dialogs));
    EXPECT_EQ(dialogs.texts(),
        QStringList({ QStringLiteral("Fahrkontor läuft bereits in diesem Ordner.\r\nSperrdatei: ")
            + QDir::toNativeSeparators(o.lockFile) }));
}

TEST(ProgramFolderLockStale, AnotherComputersLockIsTakenOverOnlyWhenThePlayerSaysSo)
{
    const QByteArray fremd = lockVon(4242, "Laptop-im-Zug", "fremde-rechner-id", "fremder-start");
    const QString frage = QStringLiteral("Die Sperrdatei %1 wurde auf dem Computer Laptop-im-Zug angelegt. Läuft "
                                         "Fahrkontor dort noch in diesem Ordner, dürfen nicht beide Programme "
                                         "zugleich arbeiten.\r\nTrotzdem starten?");
    // No and Cancel both refuse. Only Yes takes the lock over.
    for (const DialogAnswer antwort : { DialogAnswer::No, DialogAnswer::Cancel, DialogAnswer::Yes }) {
        SCOPED_TRACE(int(antwort));
        LockOrdner o;
        o.schreibe(fremd);
        ScriptedDialogs dialogs;
        dialogs.answer(antwort);
        ProgramFolderLock lock(o.folder);
        EXPECT_EQ(lock.acquire(dialogs), antwort == DialogAnswer::Yes);
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.shown()[0].kind, QStringLiteral("frage"));
        EXPECT_EQ(dialogs.shown()[0].text, frage.arg(QDir::toNativeSeparators(o.lockFile)));
        EXPECT_EQ(dialogs.shown()[0].buttons, QStringList({ "Ja", "Nein" }));
        // The foreign file stays byte for byte as written unless Yes replaced it.
        EXPECT_EQ(o.inhalt() == fremd, antwort != DialogAnswer::Yes);
    }

    // The scan tool cannot ask: it refuses and says whose lock it is.
    LockOrdner o;
    o.schreibe(fremd);
    ProgramFolderLock lock(o.folder);
    // tryLock never asks a question. It returns false and leaves a message that names the computer
    // and the file.
    EXPECT_FALSE(lock.tryLock());
    EXPECT_EQ(lock.message(),
        QStringLiteral("Fahrkontor läuft vielleicht noch auf dem Computer Laptop-im-Zug in diesem Ordner "
                       "(Sperrdatei %1).")
            .arg(QDir::toNativeSeparators(o.lockFile)));
}

} // namespace
