/*
 * Checks the queries behind the loco shed without any window: the loco, category and provider
 * lists, the filtered search, the usage and count lines, the lookup of a loco's picture,
 * description and PDF inside the simulator folder, and the read of a loco's scenarios. Each test
 * fills the database of its own TestContext through the fixture helpers and compares the results
 * with fixed lists. Tests without the fixture build their own context and folders.
 */
#include "locos/AufgabenZurLok.h"
#include "locos/LokDateien.h"
#include "locos/Lokschuppen.h"
#include "tests/locos_Fixture.h"

using namespace locos;

namespace {

// Three locos that are not deleted and one deleted loco; the deleted one still carries a category
// and a provider, so the lists can show rows that the search hides.
class LocosCore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        addLok(t.con, QStringLiteral("BR 101 DB"),
            { { "LokKategorie", QStringLiteral("Elektrolok") }, { "LokProvider", QStringLiteral("DTG") } });
        addLok(t.con, QStringLiteral("V 200"),
            { { "LokKategorie", QStringLiteral("Diesellok") }, { "LokProvider", QStringLiteral("Kuju") } });
        // addLok first stores Deleted as "0", then its UPDATE loop overwrites it with "1".
        addLok(t.con, QStringLiteral("BR 01 Dampf"),
            { { "LokKategorie", QStringLiteral("Dampflok") }, { "LokProvider", QStringLiteral("DTG") },
                { "Deleted", QStringLiteral("1") } });
        // Category and provider NULL, as a loco of a scan that found neither.
        addLok(t.con, QStringLiteral("Namenlos 1"));
    }

    TestContext t;
};

} // namespace

TEST_F(LocosCore, OpeningListsShowNullRowsButNotDeletedLocos)
{
    // The deleted loco is missing and the names come back in ascending order.
    EXPECT_EQ(Lokschuppen::alleLoks(t.con), (QStringList { "BR 101 DB", "Namenlos 1", "V 200" }));
    // Deleted locos still give their category and provider; the NULL ones an empty entry.
    EXPECT_EQ(Lokschuppen::kategorien(t.con), (QStringList { "", "Dampflok", "Diesellok", "Elektrolok" }));
    // DTG belongs to two locos but appears once, so equal values collapse into one entry.
    EXPECT_EQ(Lokschuppen::provider(t.con), (QStringList { "", "DTG", "Kuju" }));
}

TEST_F(LocosCore, SearchContainsIgnoringCaseSkipsNullAndDeleted)
{
    struct Case
    {
        const char* name;
        const char* kategorie;
        const char* provider;
        QStringList erwartet;
    };
    // Trace of "0" with "Diesel": both undeleted named locos contain "0", and the category keeps
    // only V 200. "Dampf" only matches the deleted loco, so the result is empty.
    const QList<Case> cases {
        // A NULL category or provider never matches, not even three empty texts.
        { "", "", "", { "BR 101 DB", "V 200" } },
        { "br", "", "", { "BR 101 DB" } },
        { "", "LOK", "dtg", { "BR 101 DB" } },
        { "0", "Diesel", "", { "V 200" } },
        { "Dampf", "", "", {} },
        { "Namenlos", "", "", {} },
        // Typed wildcards act as wildcards.
        { "BR_1%DB", "", "", { "BR 101 DB" } },
        { "'; DROP TABLE TblLoks; --", "", "", {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three filters must match at once, and matching ignores case, as "LOK" and "dtg"
        // show.
        EXPECT_EQ(Lokschuppen::sucheLoks(
                      t.con, QString::fromUtf8(c.name), QString::fromUtf8(c.kategorie), QString::fromUtf8(c.provider)),
            c.erwartet);
    }
    // Still three locos after the SQL-like search case, so no statement from the search text was
    // run.
    EXPECT_EQ(Lokschuppen::alleLoks(t.con).size(), 3);
}

TEST_F(LocosCore, UsageCountsDeletedScenariosAndIsEmptyForNone)
{
    insertRow(t.con, "TblAufgaben", { { "id", QStringLiteral("R1S1") }, { "Lok", QStringLiteral("V 200") } });
    insertRow(t.con, "TblAufgaben",
        { { "id", QStringLiteral("R1S2") }, { "Lok", QStringLiteral("V 200") }, { "Deleted", QStringLiteral("1") } });
    // The count matches the name exactly: "V 2000" does not count for "V 200". The deleted R1S2
    // does count, which gives 2.
    insertRow(t.con, "TblAufgaben", { { "id", QStringLiteral("R1S3") }, { "Lok", QStringLiteral("V 2000") } });
    EXPECT_EQ(Lokschuppen::nutzungsZeile(Lokschuppen::aufgabenZahl(t.con, QStringLiteral("V 200"))),
        QStringLiteral("Die Lok wird in 2 Aufgaben gefahren."));
    // A loco with no scenarios gets an empty line rather than a line with 0.
    EXPECT_EQ(Lokschuppen::nutzungsZeile(Lokschuppen::aufgabenZahl(t.con, QStringLiteral("BR 101 DB"))), QString());
    EXPECT_EQ(Lokschuppen::zaehlZeile(3), QStringLiteral("Ich habe 3 Lok(s) Gefunden !"));
}

// Checks that the picture and description are looked up under the stored folder inside the
// simulator folder.
TEST(LocoFiles, PictureAndDescriptionInOrderAndInsideTheSimulator)
{
    TestContext t;
    const QString rw = t.folder(QStringLiteral("RW"));
    // The stored folder uses backslashes as the simulator writes them, while info is the same
    // folder on disk with slashes.
    const QString lokoHtml = QStringLiteral("\\Assets\\DTG\\BR101\\LocoInformation");
    const QString info = rw + QStringLiteral("/Assets/DTG/BR101/LocoInformation");

    // The path text a loose file was found at, empty when none was.
    const auto gefunden = [](const ContentFile& datei) {
        return datei.isPacked() ? QString() : datei.pathText();
    };
    EXPECT_EQ(gefunden(LokDateien::bild(rw, lokoHtml)), QString());
    EXPECT_EQ(gefunden(LokDateien::beschreibung(rw, lokoHtml)), QString());

    // Stored folders keep the simulator's spelling; the program's tails differ in case.
    writeFile(info + QStringLiteral("/image.PNG"));
    writeFile(info + QStringLiteral("/en/description.html"));
    // The file on disk is named image.PNG, yet the lookup finds it and reports the path as
    // simulator folder plus stored folder plus "\Image.png", so the case on disk does not decide
    // the match.
    EXPECT_EQ(gefunden(LokDateien::bild(rw, lokoHtml)), rw + lokoHtml + QStringLiteral("\\Image.png"));
    EXPECT_EQ(
        gefunden(LokDateien::beschreibung(rw, lokoHtml)), rw + lokoHtml + QStringLiteral("\\En\\Description.html"));
    // Once a De description exists it is chosen over the En one already there.
    writeFile(info + QStringLiteral("/De/Description.html"));
    EXPECT_EQ(
        gefunden(LokDateien::beschreibung(rw, lokoHtml)), rw + lokoHtml + QStringLiteral("\\De\\Description.html"));

    // A stored folder that climbs out of the simulator names no file, even when one is there.
    writeFile(t.folder(QStringLiteral("aussen")) + QStringLiteral("/Image.png"));
    writeFile(t.folder(QStringLiteral("aussen")) + QStringLiteral("/De/Description.html"));
    // A loose file does exist at that place, yet exists() is false, so the climb out of the
    // simulator folder is refused before the disk is checked.
    EXPECT_FALSE(LokDateien::bild(rw, QStringLiteral("\\..\\aussen")).exists());
    EXPECT_FALSE(LokDateien::beschreibung(rw, QStringLiteral("\\..\\aussen")).exists());
}

// pdfDatei takes the player's own file if it exists, otherwise the catalogue's, otherwise nothing.
TEST(LocoFiles, PdfOfThePlayerBeforeTheCatalogue)
{
    TestContext t;
    const QString rw = t.folder(QStringLiteral("RW"));
    const QString eigene = t.folder(QStringLiteral("eigene")) + QStringLiteral("/meine.pdf");
    // The catalogue path is stored with backslashes and returned exactly as stored. The file lies
    // at the slash form of the same path.
    const QString katalog = rw + QStringLiteral("\\Manuals\\DE\\br101.pdf");
    const QString fremd = t.folder(QStringLiteral("fremd")) + QStringLiteral("/br101.pdf");
    writeFile(eigene);
    writeFile(rw + QStringLiteral("/Manuals/DE/br101.pdf"));
    writeFile(fremd);
    const QString fehlt = rw + QStringLiteral("\\Manuals\\fehlt.pdf");
    struct Case
    {
        QString user;
        QString lok;
        QString erwartet;
    };
    const QList<Case> cases {
        { eigene, katalog, eigene },
        { fehlt, katalog, katalog },
        { QString(), katalog, katalog },
        { QString(), fehlt, QString() },
        { fehlt, QString(), QString() },
        // The catalogue's file must lie in the manuals folder.
        { QString(), fremd, QString() },
        { QString(), rw + QStringLiteral("\\Manuals\\..\\..\\fremd\\br101.pdf"), QString() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.user + QStringLiteral(" | ") + c.lok).toStdString());
        EXPECT_EQ(LokDateien::pdfDatei(rw, c.user, c.lok), c.erwartet);
    }
}

// AufgabenZurLok::lese gives one row per scenario of the loco, deleted scenarios included. The
// header fields come from the loco's row, and the loco here is marked deleted.
TEST(ScenariosOfALoco, RowsFlagsRouteNamesAndHeaderFromTheLastRow)
{
    TestContext t;
    insertRow(
        t.con, "TblRouten", { { "RoutenNummer", QStringLiteral("R1") }, { "RoutenName", QStringLiteral("Albula") } });
    addLok(t.con, QStringLiteral("V 200"),
        { { "LokKategorie", QStringLiteral("Diesellok") }, { "LokProvider", QStringLiteral("Kuju") },
            { "LokoHTML", QStringLiteral("\\Assets\\Kuju\\V200") }, { "Deleted", QStringLiteral("1") } });
    insertRow(t.con, "TblAufgaben",
        { { "id", QStringLiteral("R1S1") }, { "RoutenNummer", QStringLiteral("R1") },
            { "ScenarioName", QStringLiteral("Güterzug") }, { "Lok", QStringLiteral("V 200") },
            { "Aufgabendauer", QStringLiteral("45") }, { "Wetter", QStringLiteral("Regen") },
            { "StartZeit", QStringLiteral("08:15") }, { "ScenarioClass", QStringLiteral("Standard") },
            { "AufgabeAbgeschlossen", QStringLiteral("1") }, { "InFahrplan", QStringLiteral("0") } });
    insertRow(t.con, "TblAufgaben",
        { { "id", QStringLiteral("R9S2") }, { "RoutenNummer", QStringLiteral("R9") },
            { "Lok", QStringLiteral("V 200") }, { "AufgabeAbgeschlossen", QStringLiteral("x") },
            { "Deleted", QStringLiteral("1") } });
    // Sets InFahrplan to an empty text, which the second row passes on unchanged.
    t.con.execute(QStringLiteral("UPDATE TblAufgaben SET InFahrplan = '' WHERE id = 'R9S2'"));
    insertRow(t.con, "TblAufgaben", { { "id", QStringLiteral("R1S3") }, { "Lok", QStringLiteral("V 2000") } });

    // R1S3 belongs to "V 2000" and must not be read for "V 200".
    const AufgabenZurLokDaten daten = AufgabenZurLok::lese(t.con, QStringLiteral("V 200"));
    ASSERT_EQ(daten.zeilen.size(), 2);
    EXPECT_EQ(daten.zeilen[0],
        (QStringList { "R1S1", "Albula", "Güterzug", "45", "Regen", "08:15", "Standard", "Ja", "Nein" }));
    // Route R9 has no row in TblRouten, so its name is empty. The flag "x" is passed on unchanged.
    EXPECT_EQ(daten.zeilen[1], (QStringList { "R9S2", "", "", "", "", "", "", "x", "" }));
    EXPECT_EQ(daten.lok, QStringLiteral("V 200"));
    EXPECT_EQ(daten.provider, QStringLiteral("Kuju"));
    EXPECT_EQ(daten.kategorie, QStringLiteral("Diesellok"));
    EXPECT_EQ(daten.lokoHtml, QStringLiteral("\\Assets\\Kuju\\V200"));

    // A loco no scenario uses: no rows and an empty header, although the loco exists.
    addLok(t.con, QStringLiteral("BR 218"), { { "LokProvider", QStringLiteral("DTG") } });
    const AufgabenZurLokDaten leer = AufgabenZurLok::lese(t.con, QStringLiteral("BR 218"));
    EXPECT_TRUE(leer.zeilen.isEmpty());
    // The header fields stay empty because they are taken from the scenario rows, and BR 218 has
    // none.
    EXPECT_TRUE(leer.lok.isEmpty() && leer.provider.isEmpty() && leer.kategorie.isEmpty());
}
