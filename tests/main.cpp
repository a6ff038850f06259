#include "common/LocalTimeZone.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    loadLocalTimeZoneOnce();
    // One application object for the whole test process; windows render offscreen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
