// The question box on the screen: which answer the buttons, Esc and the frame's close box give.

#include "common/ui/QtDialogs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

DialogAnswer frageMit(
    DialogButtons buttons, std::function<void(QWidget&)> action, const CaptionSet& captions = CaptionSet::jaNein())
{
    QTimer::singleShot(0, [action] {
        if (QWidget* box = QApplication::activeModalWidget())
            action(*box);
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
