// Lines of the error log gathered over a run and appended together.

#include "TestContext.h"

#include "common/ErrorLog.h"
#include "common/FkError.h"

#include <QDir>
#include <QFile>

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

} // namespace

// The batch's lines keep their order and stamps and reach the file on write() and at the batch's
// end, also when an error leaves its scope; another folder's lines are written at once.
TEST(ErrorLogBatch, GathersItsFoldersLinesInOrderUntilWrittenOrEnded)
{
    TestContext t;
    const QString other = t.programFolder + QStringLiteral("anderer/");
    QDir().mkpath(other);
    const QString log = t.programFolder + QStringLiteral("ErrorLog.txt");
    setMomentForTesting(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    try {
        ErrorLogBatch batch(t.programFolder);
        ErrorLogBatch inner(other); // a second batch gathers nothing of its own
        SchreibeFehlerLog(t.programFolder, QStringLiteral("eins"));
        SchreibeFehlerLog(other, QStringLiteral("sofort"));
        setMomentForTesting(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 10)));
        SchreibeFehlerLog(t.programFolder, QStringLiteral("zwei für"));
        EXPECT_EQ(contents(log), QByteArray("(none)"));
        EXPECT_EQ(contents(other + QStringLiteral("ErrorLog.txt")), QByteArray("2024-03-05 14:07:09 >sofort\r\n"));
        batch.write();
        EXPECT_EQ(contents(log), QByteArray("2024-03-05 14:07:09 >eins\r\n2024-03-05 14:07:10 >zwei f\xfcr\r\n"));
        SchreibeFehlerLog(t.programFolder, QStringLiteral("drei"));
        throw FkError(QStringLiteral("Abbruch"));
    } catch (const FkError&) {
    }
    EXPECT_EQ(contents(log),
        QByteArray("2024-03-05 14:07:09 >eins\r\n2024-03-05 14:07:10 >zwei f\xfcr\r\n2024-03-05 14:07:10 >drei\r\n"));
    SchreibeFehlerLog(t.programFolder, QStringLiteral("vier")); // no batch lives: at once
    EXPECT_TRUE(contents(log).endsWith("2024-03-05 14:07:10 >vier\r\n"));
}

#ifdef Q_OS_LINUX
// A log that cannot be written is raised by write(), naming the file; the batch's end stays quiet.
TEST(ErrorLogBatch, ALogThatCannotBeWrittenIsRaisedByWrite)
{
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full";
    TestContext t;
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), t.programFolder + QStringLiteral("ErrorLog.txt")));
    ErrorLogBatch batch(t.programFolder);
    SchreibeFehlerLog(t.programFolder, QStringLiteral("eins"));
    try {
        batch.write();
        ADD_FAILURE() << "no error";
    } catch (const FkError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("ErrorLog.txt"))) << e.message().toStdString();
    }
    SchreibeFehlerLog(t.programFolder, QStringLiteral("zwei"));
}
#endif
