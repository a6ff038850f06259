/*
 * Checks that a ProgressWindow, driven by a clock the test controls, shows its title and current
 * entry after a step, and that clicking its cancel button makes the next step return false.
 */
#include "content/ui/ProgressWindow.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(ProgressWindow, ShowsTheEntryAndCancelsOnItsButton)
{
    qint64 now = 0;
    // The lambda reads the captured now by reference, so changing now later moves the window's
    // clock.
    ProgressWindow window(nullptr, 0, [&now] { return now; });
    window.begin(QStringLiteral("Verschieben"));
    now = 40; // past the pause between two rounds of events
    EXPECT_TRUE(window.step(QStringLiteral("/routes/R1")));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Verschieben"));
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("entryLabel"))->text(), QStringLiteral("/routes/R1"));

    auto* cancel = window.findChild<QPushButton*>(QStringLiteral("cancelButton"));
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), QStringLiteral("Abbrechen"));
    // Clicking cancel makes the next step return false.
    cancel->click();
    EXPECT_FALSE(window.step(QStringLiteral("/routes/R2")));
    window.end();
    EXPECT_FALSE(window.isVisible());
}
