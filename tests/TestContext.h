#pragma once

#include "app/ui/ProgramOpener.h"
#include "common/AppContext.h"
#include "common/Stamps.h"
#include "common/testing/ScriptedDialogs.h"
#include "store/Database.h"
#include "store/Schema.h"
#include "store/Settings.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A program folder of its own for one test: a fresh FKD.s3db with all tables, empty settings and a
// scripted dialog interface that fails the test on any question no scripted answer fits (as it is
// asked) and on any scripted answer nothing asked for.
class TestContext
{
public:
    TestContext()
    {
        QDir().mkpath(programFolder);
        con.open(programFolder + QStringLiteral("FKD.s3db"));
        ErstelleDatenbank(con);
        context.opener = &opener;
        // At the question, so that the failure shows where it was asked and a loop asking again
        // cannot hide it.
        dialogs.setOnUnexpected([](const QString& question) {
            ADD_FAILURE() << "question no scripted answer fits: " << question.toStdString();
        });
    }
    ~TestContext()
    {
        setMomentForTesting(std::nullopt);
        EXPECT_TRUE(dialogs.unused().isEmpty())
            << "scripted but never asked for: " << dialogs.unused().join(QStringLiteral(", ")).toStdString();
    }

    // A folder below the test's temporary folder, created; as a path text ending without separator.
    QString folder(const QString& name) const
    {
        const QString path = QDir(dir.path()).filePath(name);
        QDir().mkpath(path);
        return path;
    }

    QTemporaryDir dir;
    QString programFolder = QDir(dir.path()).filePath(QStringLiteral("programm")) + QLatin1Char('/');
    Database con;
    Settings settings;
    ScriptedDialogs dialogs;
    AppContext context { programFolder, con, settings, dialogs };
    ProgramOpener opener { context };
};
