// The progress window's waits, on a clock the test moves: it appears only after its delay, and
// handles events (and shows the entry) at most every 30 ms.

#include "content/ui/ProgressWindow.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(ProgressWindowClock, AppearsAfterItsDelayAndShowsEntriesAtMostEvery30Ms)
{
    qint64 now = 1000;
    ProgressWindow window(nullptr, 400, [&now] { return now; });
    auto* label = window.findChild<QLabel*>(QStringLiteral("entryLabel"));
    ASSERT_NE(label, nullptr);
    window.begin(QStringLiteral("Verschieben"));

    const struct
    {
        qint64 at;
        const char* entry;
        bool visible;
        const char* shown;
    } steps[] = {
        { 1029, "a", false, "" }, // too soon for events
        { 1030, "b", false, "" }, // events, but the window waits for its delay
        { 1369, "c", false, "" }, // events again, still before the delay
        { 1400, "d", true, "d" }, // the delay has passed
        { 1429, "e", true, "d" }, // 29 ms after the last events: the entry waits
        { 1430, "f", true, "f" },
    };
    for (const auto& s : steps) {
        now = s.at;
        EXPECT_TRUE(window.step(QString::fromLatin1(s.entry))) << s.at;
        EXPECT_EQ(window.isVisible(), s.visible) << s.at;
        EXPECT_EQ(label->text(), QString::fromLatin1(s.shown)) << s.at;
    }
    // A new piece of work waits for the delay again.
    window.end();
    window.begin(QStringLiteral("Kopieren"));
    now += 100;
    window.step(QStringLiteral("g"));
    EXPECT_FALSE(window.isVisible());
    // Cancelling counts at once, between the event rounds too.
    window.findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
    EXPECT_FALSE(window.step(QStringLiteral("h")));
}
