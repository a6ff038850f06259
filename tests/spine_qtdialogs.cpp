// The question box on the screen: which answer the buttons, Esc and the frame's close box give.

#include "common/ui/QtDialogs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

DialogAnswer frageMit(
    DialogButtons buttons, std::function<void(QWidget&)> action, const CaptionSet& captions = CaptionSet::jaNein())
{
    // An action that answers nothing (a caption no button has) would leave the box waiting for
    // ever: it fails the test and closes the box.
    QTimer::singleShot(0, [action] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) {
            ADD_FAILURE() << "no question box is open";
            return;
        }
        action(*box);
        if (box->isVisible()) {
            ADD_FAILURE() << "the question box is still open: the action pressed none of its buttons";
            box->close();
        }
    });
    QtDialogs dialogs;
    return dialogs.FrageDialog(
        QStringLiteral("Titel"), QStringLiteral("Text"), DialogKind::Confirmation, buttons, captions);
}

void druecke(QWidget& box, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&box, &press);
}

} // namespace

TEST(SpineQtDialogs, ButtonsEscAndCloseBoxGiveTheirAnswers)
{
    const auto klick = [](const char* caption) {
        return [caption](QWidget& box) {
            for (auto* button : box.findChildren<QPushButton*>()) {
                if (button->text() == QString::fromUtf8(caption))
                    button->click();
            }
        };
    };
    EXPECT_EQ(frageMit(DialogButtons::YesNo, klick("Ja")), DialogAnswer::Yes);
    EXPECT_EQ(frageMit(DialogButtons::YesNoCancel, klick("Nein")), DialogAnswer::No);
    EXPECT_EQ(frageMit(DialogButtons::YesNo, [](QWidget& box) { druecke(box, Qt::Key_Escape); }), DialogAnswer::No);
    EXPECT_EQ(
        frageMit(DialogButtons::YesNoCancel, [](QWidget& box) { druecke(box, Qt::Key_Escape); }), DialogAnswer::Cancel);
    // The question asked once for many files answers for all of them with its two further buttons.
    const std::pair<const char*, DialogAnswer> fuerAlle[] = { { "Ja, alle", DialogAnswer::YesToAll },
        { "Nein, alle", DialogAnswer::NoToAll }, { "Nein", DialogAnswer::No }, { "Abbrechen", DialogAnswer::Cancel } };
    for (const auto& [caption, answer] : fuerAlle)
        EXPECT_EQ(frageMit(DialogButtons::YesNoToAllCancel, klick(caption), CaptionSet::ersetzen()), answer) << caption;
    // The frame's close box answers Cancel, also where no Cancel button is shown.
    EXPECT_EQ(frageMit(DialogButtons::YesNo, [](QWidget& box) { box.close(); }), DialogAnswer::Cancel);
}

// A scripted click that matches no button of the box ends the question at once with a failure,
// instead of leaving the box open until the run's time limit.
TEST(SpineQtDialogs, AClickNoButtonMatchesFailsAtOnce)
{
    DialogAnswer answer = DialogAnswer::Yes;
    EXPECT_NONFATAL_FAILURE(answer = frageMit(DialogButtons::YesNo,
                                [](QWidget& box) {
                                    for (auto* button : box.findChildren<QPushButton*>()) {
                                        if (button->text() == QStringLiteral("Ja, alle"))
                                            button->click();
                                    }
                                }),
        "still open");
    EXPECT_EQ(answer, DialogAnswer::Cancel);
}
