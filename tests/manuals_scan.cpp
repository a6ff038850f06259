/*
 * Tests the manuals scan and the catalogue read from its results. ManualeScan::aktualisiere walks
 * RW\Manuals and collects files ending in .pdf. It writes the new ones into TblManuals with
 * folder, file name, display name and a stamp of the current moment, and reports progress through
 * a callback. ManualeKatalog then lists, searches and resolves those rows. The fixture gives each
 * test a fresh RW folder, writes empty files into it and reads the table back as pipe-joined rows
 * ordered by folder and name. setMomentForTesting fixes the moment so that stamps and error-log
 * lines can be compared exactly.
 */
#include "common/Cp1252.h"
#include "content/PathResolver.h"
#include "locos/ManualeKatalog.h"
#include "locos/ManualeScan.h"
#include "tests/locos_Fixture.h"

using namespace locos;

namespace {

class ManualsScan : public ::testing::Test
{
protected:
    void SetUp() override { rw = t.folder(QStringLiteral("RW")); }

    // pdf writes an empty file below RW/Manuals using forward slashes. manuals() gives the folder
    // the way the scan stores it: with backslashes and a trailing backslash.
    void pdf(const QString& relativ) { writeFile(rw + QStringLiteral("/Manuals/") + relativ, QByteArray()); }
    QString manuals() const { return rw + QStringLiteral("\\Manuals\\"); }

    // Pairs of folder and name, with their stamp, in name order.
    QStringList katalog()
    {
        QStringList zeilen;
        SqlQuery q = t.con.query(QStringLiteral(
            "SELECT Pfad, Dateiname, Anzeige, LetzteAktualisierung FROM TblManuals ORDER BY Pfad, Dateiname"));
        while (q.next()) {
            zeilen << QStringList { q.value(0), q.value(1), q.value(2), q.value(3) }.join(QLatin1Char('|'));
        }
        return zeilen;
    }

    ManualeScan::Ergebnis lauf(QList<int>* schritte = nullptr)
    {
        // The progress callback records each value only when a list was passed in.
        return ManualeScan::aktualisiere(t.con, t.programFolder, rw, [schritte](int n) {
            if (schritte)
                schritte->append(n);
        });
    }

    TestContext t;
    QString rw;
};

} // namespace

// Of the sixteen entries under Manuals, 13 end in .pdf in some case and are collected; Notiz.txt,
// the bare file pdf and the folder Ordner.pdf are not. The eight files in CN, ES, FR, IT, NL, PL,
// RU and EN are collected but not stored, which leaves 5 new rows; DE and lower-case de are
// stored.
TEST_F(ManualsScan, LanguageFoldersAndTheCaseOfTheExtension)
{
    setMomentForTesting(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    const QString stempel = formatRegionalStamp(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    pdf(QStringLiteral("Direkt.pdf"));
    pdf(QStringLiteral("Gross.PDF"));
    pdf(QStringLiteral("DE/Deutsch.Pdf"));
    pdf(QStringLiteral("Anbieter/Lok/de/Klein.pdf"));
    pdf(QStringLiteral("en/KleinEnglisch.pdf")); // the exclusion is case-sensitive
    for (const char* sprache : { "CN", "ES", "FR", "IT", "NL", "PL", "RU", "EN" })
        pdf(QStringLiteral("Anbieter/%1/Fremd.pdf").arg(QLatin1String(sprache)));
    pdf(QStringLiteral("Notiz.txt"));
    pdf(QStringLiteral("pdf"));
    QDir().mkpath(rw + QStringLiteral("/Manuals/Ordner.pdf"));

    const ManualeScan::Ergebnis ergebnis = lauf();
    EXPECT_EQ(ergebnis.gesammelt, 13);
    EXPECT_EQ(ergebnis.neu, 5);
    // Rows sort by folder first, so the two files in the Manuals folder itself come before
    // Anbieter, DE and en. The display name equals the file name.
    EXPECT_EQ(katalog(),
        (QStringList {
            manuals() + "|Direkt.pdf|Direkt.pdf|" + stempel,
            manuals() + "|Gross.PDF|Gross.PDF|" + stempel,
            manuals() + "Anbieter\\Lok\\de\\|Klein.pdf|Klein.pdf|" + stempel,
            manuals() + "DE\\|Deutsch.Pdf|Deutsch.Pdf|" + stempel,
            manuals() + "en\\|KleinEnglisch.pdf|KleinEnglisch.pdf|" + stempel,
        }));
}

TEST_F(ManualsScan, SecondRunAddsOnlyNewFilesAndKeepsTheFirstStamps)
{
    pdf(QStringLiteral("A.pdf"));
    pdf(QStringLiteral("Sub/B.pdf"));
    setMomentForTesting(QDateTime(QDate(2024, 3, 5), QTime(10, 0, 0)));
    EXPECT_EQ(lauf().neu, 2);
    const QStringList erster = katalog();

    setMomentForTesting(QDateTime(QDate(2024, 4, 6), QTime(11, 0, 0)));
    EXPECT_EQ(lauf().neu, 0);
    EXPECT_EQ(katalog(), erster);

    pdf(QStringLiteral("Sub/C.pdf"));
    EXPECT_EQ(lauf().neu, 1);
    const QStringList dritter = katalog();
    ASSERT_EQ(dritter.size(), 3);
    EXPECT_EQ(dritter.mid(0, 2), erster);
    // The new file sorts last, Sub\C.pdf after A.pdf and Sub\B.pdf, and only it carries the second
    // moment's stamp.
    EXPECT_TRUE(dritter[2].endsWith(formatRegionalStamp(QDateTime(QDate(2024, 4, 6), QTime(11, 0, 0)))));
}

TEST_F(ManualsScan, ProgressMovesOncePerStepSizePlusOneFiles)
{
    for (int i = 0; i < 250; ++i)
        pdf(QStringLiteral("Datei%1.pdf").arg(i, 3, 10, QLatin1Char('0')));
    QList<int> schritte;
    lauf(&schritte);
    // 250 files: step size 2, so one unit per 3 files, then the rest at once.
    EXPECT_EQ(schritte.count(1), 83);
    EXPECT_EQ(schritte.size(), 84);
    // The final call reports 100, after the 83 single units.
    EXPECT_EQ(schritte.last(), 100);

    // Files in language folders are collected (they make the step size) but do not move the counter.
    TestContext t2;
    const QString rw2 = t2.folder(QStringLiteral("RW2"));
    for (int i = 0; i < 200; ++i)
        writeFile(rw2 + QStringLiteral("/Manuals/EN/E%1.pdf").arg(i), QByteArray());
    for (int i = 0; i < 9; ++i)
        writeFile(rw2 + QStringLiteral("/Manuals/D%1.pdf").arg(i), QByteArray());
    QList<int> schritte2;
    ManualeScan::aktualisiere(t2.con, t2.programFolder, rw2, [&](int n) { schritte2.append(n); });
    EXPECT_EQ(schritte2, (QList<int> { 1, 1, 1, 100 }));
}

TEST_F(ManualsScan, LinkedFoldersAreNotFollowed)
{
    pdf(QStringLiteral("Sub/A.pdf"));
    // A link back to the manuals folder would make the walk endless.
    if (!QFile::link(resolvePath(manuals()), resolvePath(manuals() + QStringLiteral("Sub\\Zurueck"))))
        GTEST_SKIP() << "no links here";
    // Only Sub/A.pdf is collected, and only once.
    EXPECT_EQ(lauf().gesammelt, 1);
}

TEST_F(ManualsScan, MissingManualsFolderCollectsNothing)
{
    QList<int> schritte;
    EXPECT_EQ(lauf(&schritte).gesammelt, 0);
    // Without a Manuals folder the callback gets only its final 100.
    EXPECT_EQ(schritte, QList<int> { 100 });
}

TEST_F(ManualsScan, LongNamesAreKeptWholeSoOpeningFindsTheFile)
{
    const QString lang = QString(81, QLatin1Char('m')) + QStringLiteral(".pdf");
    ASSERT_EQ(lang.size(), 85);
    pdf(QStringLiteral("DE/") + lang);
    lauf();
    EXPECT_EQ(ManualeKatalog::anzeigen(t.con), QStringList { lang });
    const std::optional<QString> datei = ManualeKatalog::pdfDatei(t.con, lang);
    ASSERT_TRUE(datei.has_value());
    EXPECT_EQ(*datei, manuals() + QStringLiteral("DE\\") + lang);
    EXPECT_TRUE(fileExists(*datei));
}

TEST_F(ManualsScan, SameNameInTwoFoldersListedOnceSearchedTwice)
{
    pdf(QStringLiteral("A/BR101.pdf"));
    pdf(QStringLiteral("B/BR101.pdf"));
    pdf(QStringLiteral("V200.pdf"));
    lauf();
    EXPECT_EQ(ManualeKatalog::anzeigen(t.con), (QStringList { "BR101.pdf", "V200.pdf" }));
    // Search ignores case and returns one entry per row, so br1 finds BR101.pdf twice and an empty
    // term returns all 3 rows. The list for opening gives each name only once.
    EXPECT_EQ(ManualeKatalog::suche(t.con, QStringLiteral("br1")), (QStringList { "BR101.pdf", "BR101.pdf" }));
    EXPECT_EQ(ManualeKatalog::suche(t.con, QStringLiteral("")).size(), 3);
    EXPECT_TRUE(ManualeKatalog::suche(t.con, QStringLiteral("E 10")).isEmpty());
    // Each count line has its own fixed text: the opening line writes gefunden and the search line
    // writes Gefunden.
    EXPECT_EQ(ManualeKatalog::zaehlZeileOeffnen(2), QStringLiteral("Ich habe 2 Anleitungen gefunden !"));
    EXPECT_EQ(ManualeKatalog::zaehlZeileSuche(0), QStringLiteral("Ich habe 0 Anleitungen Gefunden !"));
}

// A name the database would store with "?" in place of a character could never be opened and would
// be added anew on every run: such files are passed over, each with a line in the error log. The log
// names each such file once, not again on every run; a file passed over for the first time gets its
// line in the run that finds it.
TEST_F(ManualsScan, NamesOutsideWindows1252ArePassedOverWithALogLineOnce)
{
    setMomentForTesting(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    pdf(QStringLiteral("Müller BR 101.pdf"));
    pdf(QStringLiteral("Локомотив.pdf"));
    pdf(QStringLiteral("Ωmega/Lok.pdf"));
    pdf(QStringLiteral("DE/Zug \U0001F682.pdf"));
    // Inside the loop the int lauf hides the fixture method, which is why this->lauf() is used.
    // Run 3 moves the clock and adds a second file that cannot be stored.
    for (int lauf = 1; lauf <= 3; ++lauf) {
        SCOPED_TRACE(lauf);
        if (lauf == 3) {
            setMomentForTesting(QDateTime(QDate(2024, 4, 6), QTime(8, 9, 10)));
            pdf(QStringLiteral("DE/Zug \U0001F683.pdf"));
        }
        // Only Müller BR 101.pdf is stored, since ü exists in Windows-1252; it counts as new only
        // in the first run.
        EXPECT_EQ(this->lauf().neu, lauf == 1 ? 1 : 0);
        EXPECT_EQ(katalog().size(), 1);
        EXPECT_TRUE(katalog().value(0).startsWith(manuals() + QStringLiteral("|Müller BR 101.pdf|")));
    }

    auto logZeilen = [&] {
        QFile logDatei(t.programFolder + QStringLiteral("ErrorLog.txt"));
        EXPECT_TRUE(logDatei.open(QIODevice::ReadOnly));
        // Reads the log as Windows-1252, splits it at CR LF with the empty tail dropped, and sorts
        // the lines so that the walk order does not matter.
        QStringList zeilen = fromCp1252(logDatei.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        zeilen.sort();
        return zeilen;
    };
    const QString grund
        = QStringLiteral(" übergangen: Der Name enthält Zeichen, die die Datenbank nicht speichern kann");
    const QString anfang = QStringLiteral("2024-03-05 14:07:09 >Anleitung ") + manuals();
    const QString spaeter = QStringLiteral("2024-04-06 08:09:10 >Anleitung ") + manuals();
    // Characters outside Windows-1252 are written as <U+hex>. Each file appears once, with the
    // moment of the run that first passed it over.
    EXPECT_EQ(logZeilen(),
        (QStringList {
            anfang + "<U+03A9>mega\\Lok.pdf" + grund,
            anfang + "<U+041B><U+043E><U+043A><U+043E><U+043C><U+043E><U+0442><U+0438><U+0432>.pdf" + grund,
            anfang + "DE\\Zug <U+1F682>.pdf" + grund,
            spaeter + "DE\\Zug <U+1F683>.pdf" + grund,
        }));

    // A log the player cleared names them again.
    ASSERT_TRUE(QFile::remove(t.programFolder + QStringLiteral("ErrorLog.txt")));
    lauf();
    // Expects four lines again, one for each file that cannot be stored.
    EXPECT_EQ(logZeilen().size(), 4);
}
