// The scripted dialog double: a question its script cannot answer fails the test where it is asked.

#include "TestContext.h"

#include <gtest/gtest-spi.h>

namespace {

DialogAnswer ask(ScriptedDialogs& dialogs, DialogButtons buttons)
{
    return dialogs.FrageDialog(
        QStringLiteral("Titel"), QStringLiteral("Frage?"), DialogKind::Confirmation, buttons, CaptionSet::ersetzen());
}

} // namespace

TEST(SpineScriptedDialogs, AnAnswerTheButtonsCannotGiveIsUnexpected)
{
    struct Case
    {
        const char* what;
        std::optional<DialogAnswer> scripted;
        DialogButtons buttons;
        DialogAnswer expected;
        bool unexpected;
    };
    const Case cases[] = {
        { "nothing scripted", std::nullopt, DialogButtons::YesNo, DialogAnswer::Cancel, true },
        { "Ja, alle to Ja/Nein", DialogAnswer::YesToAll, DialogButtons::YesNo, DialogAnswer::Cancel, true },
        { "Nein, alle to Ja/Nein/Abbrechen", DialogAnswer::NoToAll, DialogButtons::YesNoCancel, DialogAnswer::Cancel,
            true },
        { "Ja, alle to the box for many files", DialogAnswer::YesToAll, DialogButtons::YesNoToAllCancel,
            DialogAnswer::YesToAll, false },
        { "Abbrechen (the close box) to Ja/Nein", DialogAnswer::Cancel, DialogButtons::YesNo, DialogAnswer::Cancel,
            false },
        { "Nein to Ja/Nein", DialogAnswer::No, DialogButtons::YesNo, DialogAnswer::No, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        QStringList told;
        dialogs.setOnUnexpected([&told](const QString& question) { told << question; });
        if (c.scripted)
            dialogs.answer(*c.scripted);
        EXPECT_EQ(ask(dialogs, c.buttons), c.expected);
        EXPECT_EQ(dialogs.unexpected().size(), c.unexpected ? 1 : 0);
        EXPECT_EQ(told, dialogs.unexpected());
        // An answer that did not fit stays for the check of unused answers.
        EXPECT_EQ(dialogs.unused().size(), c.unexpected && c.scripted ? 1 : 0);
    }
}

// The test's context fails the test at the question, not only when the test ends (and only once).
TEST(SpineScriptedDialogs, TheTestContextFailsAtTheQuestion)
{
    EXPECT_NONFATAL_FAILURE(
        {
            TestContext t;
            ask(t.dialogs, DialogButtons::YesNo);
        },
        "question no scripted answer fits: Titel: Frage?");
}
