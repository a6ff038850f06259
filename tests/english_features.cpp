// The scenario, route and loco windows with the English translation loaded: the drop-downs show
// English names, yet every filter compares with the German values stored, and nothing stored
// changes its language.

#include "EnglishForTest.h"
#include "ScenarioRows.h"
#include "TestContext.h"
#include "WindowControls.h"

#include "locos/Lokschuppen.h"
#include "locos/ui/TFrmLokschuppen.h"
#include "scenarios/AufgabenSuche.h"
#include "scenarios/ui/TFrmAufgabeBearbeiten.h"
#include "scenarios/ui/TFrmAufgaben.h"
#include "store/Handover.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <optional>

namespace {

using namespace scenariorows;

// The finder and the loco shed, switched to English the way the program switches.
class EnglishTexts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        addRoute(t.con, QStringLiteral("R1"), QStringLiteral("Musterstrecke"));
        addLoco(t.con, QStringLiteral("BR 101"), QStringLiteral("Electric"));
        addLoco(t.con, QStringLiteral("V 200"), QStringLiteral("Diesel"));
        addLoco(t.con, QStringLiteral("BR 01"), QStringLiteral("Dampflok"));
        neu(QStringLiteral("Karriere im Frühling bei Regen"), [](ScannedScenario& z) {
            z.klasse = QStringLiteral("Karriere");
            z.jahreszeit = QStringLiteral("Frühling");
            z.wetter = QStringLiteral("Regen");
            z.lok = QStringLiteral("BR 01");
            z.dauer = QStringLiteral("20");
            z.startZeit = QStringLiteral("06:30");
        });
        neu(QStringLiteral("Standard im Herbst bei Nebel"), [](ScannedScenario& z) {
            z.jahreszeit = QStringLiteral("Herbst");
            z.wetter = QStringLiteral("Nebel");
            z.lok = QStringLiteral("V 200");
        });
        neu(QStringLiteral("Fahrplan im Winter"), [](ScannedScenario& z) {
            z.klasse = QStringLiteral("Standard mit Fahrplan");
            z.jahreszeit = QStringLiteral("Winter");
            z.wetter = QStringLiteral("Schnee");
            z.dauer = QStringLiteral("200");
        });
        neu(QStringLiteral("Sommer klar"));
    }

    void TearDown() override { englisch(false); }

    // The translation in or out, as the program installs it.
    void englisch(bool an)
    {
        if (an && !m_english)
            m_english.emplace();
        else if (!an)
            m_english.reset();
    }

    QString neu(const QString& name, const std::function<void(ScannedScenario&)>& aendere = {})
    {
        return addNamedScenario(t.con, m_nummer, name, aendere);
    }

    // The finder's list after picking the item of that text in the filter.
    QStringList finde(const char* filter, const QString& item)
    {
        TFrmAufgaben finder(t.context);
        auto* box = control<QComboBox>(finder, filter);
        const int index = box->findText(item);
        EXPECT_GE(index, 0) << filter << ": " << item.toStdString() << " not in "
                            << comboItems(finder, filter).join('|').toStdString();
        box->setCurrentIndex(index);
        Q_EMIT box->activated(index);
        return comboItems(finder, "ComboBox1");
    }

    TestContext t;
    std::optional<EnglishForTest> m_english;
    int m_nummer = 0;
};

// Each filter over stored values: the English item lists exactly the rows its German item lists.
TEST_F(EnglishTexts, FinderFiltersFindTheSameRowsInEnglish)
{
    struct Fall
    {
        const char* filter;
        QString deutsch;
        QString englisch;
        QStringList erwartet;
    };
    const QList<Fall> faelle = {
        { "ComboJahrZeit", QStringLiteral("Frühling"), QStringLiteral("Spring"),
            { QStringLiteral("Karriere im Frühling bei Regen") } },
        { "ComboJahrZeit", QStringLiteral("Herbst"), QStringLiteral("Autumn"),
            { QStringLiteral("Standard im Herbst bei Nebel") } },
        { "ComboAufgArt", QStringLiteral("Karriere"), QStringLiteral("Career"),
            { QStringLiteral("Karriere im Frühling bei Regen") } },
        // "Standard" lists both standard classes, the one with a timetable too.
        { "ComboAufgArt", QStringLiteral("Standard"), QStringLiteral("Standard"),
            { QStringLiteral("Fahrplan im Winter"), QStringLiteral("Sommer klar"),
                QStringLiteral("Standard im Herbst bei Nebel") } },
        { "ComboWetter", QStringLiteral("Nebel"), QStringLiteral("Fog"),
            { QStringLiteral("Standard im Herbst bei Nebel") } },
        { "ComboWetter", QStringLiteral("Schnee"), QStringLiteral("Snow"), { QStringLiteral("Fahrplan im Winter") } },
        { "ComboKat", QStringLiteral("Dampflok"), QStringLiteral("Steam"),
            { QStringLiteral("Karriere im Frühling bei Regen") } },
        { "ComboKat", QStringLiteral("Diesel"), QStringLiteral("Diesel"),
            { QStringLiteral("Standard im Herbst bei Nebel") } },
        { "ComboAufgDauer", QStringLiteral("0 - 30 Minuten"), QStringLiteral("0 - 30 minutes"),
            { QStringLiteral("Karriere im Frühling bei Regen") } },
        { "ComboAufgDauer", QStringLiteral("über 181 Minuten"), QStringLiteral("over 181 minutes"),
            { QStringLiteral("Fahrplan im Winter") } },
        { "ComboStartZeit", QStringLiteral("06:00 - 06:59 Uhr"), QStringLiteral("06:00 - 06:59"),
            { QStringLiteral("Karriere im Frühling bei Regen") } },
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.filter + std::string(": ") + fall.englisch.toStdString());
        englisch(false);
        const QStringList deutsch = finde(fall.filter, fall.deutsch);
        englisch(true);
        EXPECT_EQ(finde(fall.filter, fall.englisch), deutsch);
        EXPECT_EQ(deutsch, fall.erwartet);
    }
}

TEST_F(EnglishTexts, FinderShowsOnlyEnglishNamesOfTheFixedValues)
{
    englisch(true);
    TFrmAufgaben finder(t.context);
    EXPECT_EQ(comboItems(finder, "ComboJahrZeit"),
        (QStringList {
            QStringLiteral("Spring"), QStringLiteral("Summer"), QStringLiteral("Autumn"), QStringLiteral("Winter") }));
    EXPECT_EQ(comboItems(finder, "ComboKat"),
        (QStringList { QStringLiteral("Steam"), QStringLiteral("Diesel"), QStringLiteral("Electric") }));
    // The weather values as stored, in their stored order, each by its English name.
    EXPECT_EQ(comboItems(finder, "ComboWetter"),
        (QStringList {
            QStringLiteral("Clear"), QStringLiteral("Fog"), QStringLiteral("Rain"), QStringLiteral("Snow") }));
    EXPECT_EQ(control<QComboBox>(finder, "ComboDiv")->itemText(5), QStringLiteral("Completed in TS"));
}

// The loco shed's category list shows English names and searches the stored German category.
TEST_F(EnglishTexts, LocoShedCategoryFilterFindsTheSameLocosInEnglish)
{
    const auto loks = [this](const QString& kategorie) {
        TFrmLokschuppen fenster(t.context);
        // The search field opens with a text of its own; the search takes it as part of the name.
        control<QLineEdit>(fenster, "Edit1")->clear();
        auto* box = control<QComboBox>(fenster, "ComboBox2");
        const int index = box->findText(kategorie);
        EXPECT_GE(index, 0) << kategorie.toStdString();
        box->setCurrentIndex(index);
        return comboItems(fenster, "ComboBox1");
    };
    const QStringList dampf = loks(QStringLiteral("Dampflok"));
    EXPECT_EQ(dampf, QStringList { QStringLiteral("BR 01") });
    englisch(true);
    EXPECT_EQ(loks(QStringLiteral("Steam")), dampf);
    // Typed in full, the English name searches the stored value too.
    TFrmLokschuppen fenster(t.context);
    control<QLineEdit>(fenster, "Edit1")->clear();
    control<QComboBox>(fenster, "ComboBox2")->setEditText(QStringLiteral("Steam"));
    EXPECT_EQ(comboItems(fenster, "ComboBox1"), dampf);
}

// The editor shows the stored values by their English names and writes back the German ones.
TEST_F(EnglishTexts, EditorShowsEnglishNamesAndSavesTheStoredValues)
{
    const QString id = neu(QStringLiteral("Ohne Startpunkt"), [](ScannedScenario& z) {
        z.klasse = QStringLiteral("Karriere");
        z.jahreszeit = QStringLiteral("Herbst");
        z.wetter = QStringLiteral("Bewölkt");
        z.startpunkt.clear();
    });
    setColumn(t.con, id, QStringLiteral("Startpunkt"), QString());
    englisch(true);
    uebergebeId(t.con, id);
    TFrmAufgabeBearbeiten editor(t.context);
    EXPECT_EQ(control<QLineEdit>(editor, "AufgabenArtText")->text(), QStringLiteral("Career"));
    EXPECT_EQ(control<QLineEdit>(editor, "JahreszeitText")->text(), QStringLiteral("Autumn"));
    EXPECT_EQ(control<QLineEdit>(editor, "WetterText")->text(), QStringLiteral("Cloudy"));
    EXPECT_EQ(control<QLineEdit>(editor, "Edit10")->text(), QStringLiteral("Not defined"));

    editor.SpeichernClick();
    EXPECT_EQ(columnOf(t.con, id, QStringLiteral("ScenarioClass")), QStringLiteral("Karriere"));
    EXPECT_EQ(columnOf(t.con, id, QStringLiteral("Jahreszeit")), QStringLiteral("Herbst"));
    EXPECT_EQ(columnOf(t.con, id, QStringLiteral("Wetter")), QStringLiteral("Bewölkt"));
    EXPECT_EQ(columnOf(t.con, id, QStringLiteral("Startpunkt")), QStringLiteral("Nicht definiert"));
}

// Counts in English take the singular for one and the plural otherwise; German stays as it was.
TEST_F(EnglishTexts, CountsUseEnglishPluralForms)
{
    struct Fall
    {
        std::function<QString(int)> text;
        int anzahl;
        QString deutsch;
        QString englisch;
    };
    const QList<Fall> faelle = {
        { &AufgabenSuche::gefundenText, 0, QStringLiteral("Ich habe 0 Aufgabe(n) Gefunden !"),
            QStringLiteral("Found 0 scenarios!") },
        { &AufgabenSuche::gefundenText, 1, QStringLiteral("Ich habe 1 Aufgabe(n) Gefunden !"),
            QStringLiteral("Found 1 scenario!") },
        { &AufgabenSuche::gefundenText, 12, QStringLiteral("Ich habe 12 Aufgabe(n) Gefunden !"),
            QStringLiteral("Found 12 scenarios!") },
        { &Lokschuppen::nutzungsZeile, 1, QStringLiteral("Die Lok wird in 1 Aufgaben gefahren."),
            QStringLiteral("The loco is driven in 1 scenario.") },
        { &Lokschuppen::nutzungsZeile, 3, QStringLiteral("Die Lok wird in 3 Aufgaben gefahren."),
            QStringLiteral("The loco is driven in 3 scenarios.") },
    };
    for (const Fall& fall : faelle) {
        englisch(false);
        EXPECT_EQ(fall.text(fall.anzahl), fall.deutsch);
        englisch(true);
        EXPECT_EQ(fall.text(fall.anzahl), fall.englisch);
    }
}

} // namespace
