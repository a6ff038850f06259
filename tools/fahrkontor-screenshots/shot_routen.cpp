// The route browser with the first demo route shown (a drawn route picture and a comment), and its
// scenario list.

#include "Shot.h"

#include "common/AppContext.h"
#include "routes/ui/TFrmRouten.h"
#include "store/Database.h"
#include "store/Settings.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace {

// Draws a 512 by 384 picture, sky above and green ground below with two brown rails rising to the
// right, and saves it as image.png in the route's RouteInformation folder under the configured
// simulator folder, creating missing folders first.
void legeRoutenbildAn(AppContext& c, const QString& nummer)
{
    const QString ordner = Settings::load(c.con).RWVerzeichnis + QStringLiteral("/Content/Routes/") + nummer
        + QStringLiteral("/RouteInformation");
    QDir().mkpath(ordner);
    QImage bild(512, 384, QImage::Format_RGB32);
    QPainter painter(&bild);
    QLinearGradient himmel(0, 0, 0, 384);
    himmel.setColorAt(0, QColor(120, 170, 220));
    himmel.setColorAt(0.6, QColor(200, 225, 245));
    // Stops at 0.6 and 0.61 give a near-hard horizon: 0.6 × 384 is about pixel row 230, where sky
    // turns to ground.
    himmel.setColorAt(0.61, QColor(90, 140, 70));
    himmel.setColorAt(1, QColor(60, 100, 50));
    painter.fillRect(bild.rect(), himmel);
    painter.setPen(QPen(QColor(80, 70, 60), 6));
    painter.drawLine(0, 330, 512, 260);
    painter.drawLine(0, 350, 512, 280);
    painter.end();
    bild.save(ordner + QStringLiteral("/image.png"));
    // Inside the simulator, not moved out.
    QFile eigenschaften(ordner + QStringLiteral("/../RouteProperties.xml"));
    // An open failure is ignored, and the properties file is then simply not written.
    if (eigenschaften.open(QIODevice::WriteOnly))
        eigenschaften.write("<cRouteProperties/>");
}

// Prepares the route with the smallest number (picture and comment) before building the window,
// then selects that number in ComboBox2 and lets ZeigeRoutenNr show it, so every variant below
// starts from the same state.
TFrmRouten* zeigeErsteRoute(AppContext& c)
{
    // The picture and comment must exist before the window is built, so the number is read from
    // the table first.
    const QString nummer = c.con.scalar(QStringLiteral("select min(RoutenNummer) from TblRouten"));
    legeRoutenbildAn(c, nummer);
    c.con.execute(QStringLiteral("UPDATE TblRouten SET Komentar = :K WHERE RoutenNummer = :N"),
        { { QStringLiteral("K"), QStringLiteral("Schöne Strecke durch die Heide.") },
            { QStringLiteral("N"), nummer } });
    auto* window = new TFrmRouten(c);
    auto* nummern = window->findChild<QComboBox*>(QStringLiteral("ComboBox2"));
    // findText gives -1 when the number is not listed, which leaves the combo box with no current
    // item.
    nummern->setCurrentIndex(nummern->findText(nummer));
    window->ZeigeRoutenNr();
    return window;
}

} // namespace

FK_SCREENSHOT("TFrmRouten", [](AppContext& c) { return zeigeErsteRoute(c); });

// Same prepared route, then the scenario list is opened through its click handler.
FK_SCREENSHOT("TFrmRouten-Aufgaben", [](AppContext& c) {
    TFrmRouten* window = zeigeErsteRoute(c);
    window->AufgabenAnzeigenClick();
    return window;
});

// Same prepared route, then HTMLInfoClick is called as the info button would call it.
FK_SCREENSHOT("TFrmRouten-KeineInfo", [](AppContext& c) {
    TFrmRouten* window = zeigeErsteRoute(c);
    window->HTMLInfoClick();
    return window;
});
