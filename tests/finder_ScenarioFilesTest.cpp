#include "ScenarioRows.h"
#include "TestContext.h"

#include "scenarios/ScenarioFiles.h"

#include <QFile>

namespace {

using namespace scenariorows;

// Route numbers and loco folders come from the database; a path built from them is read only
// while it stays inside the folder it belongs to.
TEST(ScenarioFiles, PathsFromStoredValuesStayInsideTheirFolder)
{
    TestContext t;
    Settings s;
    s.RWVerzeichnis = t.folder(QStringLiteral("RW"));
    s.RouteOut = t.folder(QStringLiteral("Out")) + QLatin1Char('/');
    const QString routes = s.RWVerzeichnis + QStringLiteral("/Content/Routes/");
    writeFile(routes + QStringLiteral("R1/RouteProperties.xml"), "<x/>");
    writePng(routes + QStringLiteral("R1/RouteInformation/image.png"));
    writePng(s.RouteOut + QStringLiteral("R2/RouteInformation/image.png"));
    writePng(s.RWVerzeichnis + QStringLiteral("/Assets/P/Q/Info/image.png"));
    // Files next to the folders, which a crafted value could reach.
    writeFile(t.folder(QStringLiteral("RW/Content")) + QStringLiteral("/RouteProperties.xml"), "<x/>");
    writePng(t.folder(QStringLiteral("RW/Content")) + QStringLiteral("/RouteInformation/image.png"));
    writePng(t.folder(QStringLiteral("elsewhere")) + QStringLiteral("/image.png"));

    EXPECT_FALSE(routeMovedOut(s, QStringLiteral("R1")));
    EXPECT_TRUE(routeMovedOut(s, QStringLiteral("R2")));
    EXPECT_TRUE(whereFound(routePictureFile(s, QStringLiteral("R1"))).startsWith(QDir(routes).absolutePath()));
    EXPECT_TRUE(whereFound(routePictureFile(s, QStringLiteral("R2"))).startsWith(QDir(s.RouteOut).absolutePath()));
    EXPECT_TRUE(locoPictureFile(s, QStringLiteral("\\Assets\\P\\Q\\Info")).exists());

    for (const QString& nummer : { QStringLiteral(".."), QStringLiteral("..\\Routes\\R1"), QStringLiteral("R1\\.."),
             QStringLiteral("C:\\RW\\Content\\Routes\\R1"), QString() }) {
        SCOPED_TRACE(nummer.toStdString());
        EXPECT_TRUE(routeMovedOut(s, nummer));
        EXPECT_FALSE(routePictureFile(s, nummer).exists());
    }
    for (const QString& folder : { QStringLiteral("\\..\\elsewhere"), QStringLiteral("\\Assets\\..\\..\\elsewhere"),
             QStringLiteral("\\"), QString() }) {
        SCOPED_TRACE(folder.toStdString());
        EXPECT_FALSE(locoPictureFile(s, folder).exists());
    }

    // A route folder linked in from another disk is read by the simulator and the scan, so it is
    // inside, as in the route browser.
    if (QFile::link(t.folder(QStringLiteral("elsewhere")), routes + QStringLiteral("R3"))) {
        writeFile(t.folder(QStringLiteral("elsewhere")) + QStringLiteral("/RouteProperties.xml"), "<x/>");
        EXPECT_FALSE(routeMovedOut(s, QStringLiteral("R3")));
    }
}

} // namespace
