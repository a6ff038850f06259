// The English face of the program: the translation file against the sources, the language setting,
// plural forms, and every window opened in English.

#include "EnglishForTest.h"
#include "ScenarioRows.h"
#include "TestContext.h"

#include "app/Statistik.h"
#include "app/ui/TFrmKonfig.h"
#include "app/ui/TFrmMain.h"
#include "common/Language.h"
#include "locos/ui/TFrmAufgabenZurLok.h"
#include "locos/ui/TFrmLokBearbeiten.h"
#include "locos/ui/TFrmLokInfo.h"
#include "locos/ui/TFrmLokschuppen.h"
#include "locos/ui/TFrmPDF.h"
#include "routes/ui/TFrmRouten.h"
#include "scenarios/ui/TFrmAbgeschlossene.h"
#include "scenarios/ui/TFrmAufgabeBearbeiten.h"
#include "scenarios/ui/TFrmAufgaben.h"
#include "scenarios/ui/TFrmFahrplan.h"
#include "scenarios/ui/TFrmMakeUndelete.h"
#include "scenarios/ui/TFrmVormerkungen.h"
#include "scenarios/ui/TFrmWasNeu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTreeWidget>
#include <functional>
#include <memory>

namespace {

// FK_SOURCE_DIR is a string literal joined at compile time with the relative path. The result is
// the committed English .ts file, which both the translation check and the window check read.
const QString kTranslationFile = QStringLiteral(FK_SOURCE_DIR "/translations/fahrkontor_en.ts");

// One message of a .ts file, its texts as written in the file.
struct TsMessage
{
    // Text of the first <name> inside the <context> block that holds the message.
    QString context;
    // Still escaped as in the XML, so it matches lupdate's output exactly; unescaped turns it into
    // the text the program shows.
    QString source;
    // Empty when the message has no <comment>, because a failed match captures an empty string.
    QString comment;
    QString translationType; // "unfinished", "obsolete", "vanished" or empty when finished
    QStringList translations; // the text, or each plural form
};

// Uses EXPECT_TRUE because the function returns a value. A file that cannot be opened yields empty
// text, and so readTs returns an empty message list.
QString readText(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

// Reads a .ts file with regular expressions instead of an XML parser: first the contexts, then the
// messages inside each, then each message's source, comment and translation. Every pattern is
// lazy, so it stops at the first closing tag. All patterns except the name pattern use
// DotMatchesEverything, so texts that span lines are taken whole.
QList<TsMessage> readTs(const QString& path)
{
    // Static, so each pattern is compiled once rather than on every call.
    static const QRegularExpression contextPattern(
        QStringLiteral("<context>(.*?)</context>"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression namePattern(QStringLiteral("<name>(.*?)</name>"));
    static const QRegularExpression messagePattern(
        QStringLiteral("<message[^>]*>(.*?)</message>"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression sourcePattern(
        QStringLiteral("<source>(.*?)</source>"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression commentPattern(
        QStringLiteral("<comment>(.*?)</comment>"), QRegularExpression::DotMatchesEverythingOption);
    // Group 2 is the type attribute, group 3 is either a self-closing end or the body, and group 4
    // is the body. For <translation type="unfinished"></translation> this gives type unfinished
    // and empty text; for <translation/> both are empty.
    static const QRegularExpression translationPattern(
        QStringLiteral("<translation( type=\"([a-z]+)\")?(/>|>(.*?)</translation>)"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression formPattern(
        QStringLiteral("<numerusform>(.*?)</numerusform>"), QRegularExpression::DotMatchesEverythingOption);

    QList<TsMessage> messages;
    const QString text = readText(path);
    for (auto c = contextPattern.globalMatch(text); c.hasNext();) {
        const QString block = c.next().captured(1);
        const QString context = namePattern.match(block).captured(1);
        for (auto m = messagePattern.globalMatch(block); m.hasNext();) {
            // [^>]* skips attributes on the opening tag, such as numerus="yes" on plural messages.
            const QString body = m.next().captured(1);
            TsMessage message { context, sourcePattern.match(body).captured(1), commentPattern.match(body).captured(1),
                {}, {} };
            const auto translation = translationPattern.match(body);
            message.translationType = translation.captured(2);
            const QString content = translation.captured(4);
            // Plural messages hold one <numerusform> per form, and each form becomes its own
            // entry.
            if (content.contains(QLatin1String("<numerusform>"))) {
                for (auto f = formPattern.globalMatch(content); f.hasNext();)
                    message.translations << f.next().captured(1);
            } else {
                // A message without forms gives one entry, which is empty if the translation is
                // empty or self-closing.
                message.translations << content;
            }
            messages << message;
        }
    }
    return messages;
}

// A text of the .ts file as the program shows it.
QString unescaped(QString text)
{
    text.replace(QStringLiteral("<byte value=\"xd\"/>"), QStringLiteral("\r"));
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

// Identifies a message by its context, source and comment joined with |, leaving the translation
// out. The list is sorted, so two files compare regardless of message order. Duplicates are kept,
// so a doubled message also makes two key lists differ.
QStringList keysOf(const QList<TsMessage>& messages)
{
    QStringList keys;
    for (const TsMessage& m : messages)
        keys << m.context + QLatin1Char('|') + m.source + QLatin1Char('|') + m.comment;
    keys.sort();
    return keys;
}

// The German texts of a context whose English differs, each also as a label shows it.
QSet<QString> germanTexts(const QList<TsMessage>& messages, const QStringList& contexts)
{
    QSet<QString> texts;
    for (const TsMessage& m : messages) {
        if (!contexts.contains(m.context) || m.translations.size() != 1)
            continue;
        const QString source = unescaped(m.source);
        if (source == unescaped(m.translations.first()))
            continue;
        texts << source << QString(source).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).trimmed();
    }
    return texts;
}

// Every text a window shows the player: captions, titles, hints, list headers and entries.
QStringList shownTexts(const QWidget& window)
{
    QStringList texts { window.windowTitle() };
    for (const QWidget* w : window.findChildren<const QWidget*>()) {
        texts << w->toolTip() << w->accessibleName();
        if (const auto* label = qobject_cast<const QLabel*>(w))
            texts << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            texts << button->text();
        if (const auto* edit = qobject_cast<const QLineEdit*>(w))
            texts << edit->placeholderText();
        if (const auto* group = qobject_cast<const QGroupBox*>(w))
            texts << group->title();
        if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        }
        if (const auto* tabs = qobject_cast<const QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        }
        // Only the header row of a tree is read, not its items.
        if (const auto* tree = qobject_cast<const QTreeWidget*>(w)) {
            for (int i = 0; i < tree->columnCount(); ++i)
                texts << tree->headerItem()->text(i);
        }
    }
    // Every text is trimmed. removeAll of a null string also drops the empty ones, because QString
    // treats null and empty as equal.
    QStringList trimmed;
    for (const QString& text : texts)
        trimmed << text.trimmed();
    trimmed.removeAll(QString());
    return trimmed;
}

} // namespace

// First checks the committed file itself: every message finished, and no translation or plural
// form empty. Then an lupdate run shows whether the file still matches the sources.
TEST(Translation, EnglishFileHoldsExactlyTheTextsOfTheSourcesAllTranslated)
{
    const QList<TsMessage> committed = readTs(kTranslationFile);
    ASSERT_FALSE(committed.isEmpty());
    for (const TsMessage& m : committed) {
        EXPECT_TRUE(m.translationType.isEmpty())
            << m.translationType.toStdString() << ": " << m.context.toStdString() << ": " << m.source.toStdString();
        for (const QString& text : m.translations)
            EXPECT_FALSE(text.isEmpty()) << m.context.toStdString() << ": " << m.source.toStdString();
    }

    // lupdate merges the texts of the sources into a copy: a new text comes in unfinished, a text
    // no longer in the code goes vanished or obsolete, a changed one comes in anew.
    QTemporaryDir dir;
    // The merge runs on a copy in a temporary folder, so the committed file stays untouched.
    const QString copy = dir.filePath(QStringLiteral("fahrkontor_en.ts"));
    ASSERT_TRUE(QFile::copy(kTranslationFile, copy));
    // Owner read and write are set so lupdate can write into the copy, whatever rights the
    // committed file has.
    QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    QProcess lupdate;
    // The directories passed below are relative to the source folder.
    lupdate.setWorkingDirectory(QStringLiteral(FK_SOURCE_DIR));
    // -locations none keeps line references out of the merged file, and -recursive scans each
    // listed directory together with its subfolders.
    lupdate.start(QStringLiteral(FK_LUPDATE),
        { QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-recursive"), QStringLiteral("app"),
            QStringLiteral("common"), QStringLiteral("content"), QStringLiteral("store"), QStringLiteral("scan"),
            QStringLiteral("scenarios"), QStringLiteral("routes"), QStringLiteral("locos"), QStringLiteral("-ts"),
            copy });
    // Waits 300000 ms, five minutes, before the run counts as hung.
    ASSERT_TRUE(lupdate.waitForFinished(300000)) << "lupdate did not finish";
    // lupdate's standard error is shown when it fails.
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    const QList<TsMessage> merged = readTs(copy);
    for (const TsMessage& m : merged) {
        EXPECT_TRUE(m.translationType.isEmpty())
            << "not in translations/fahrkontor_en.ts as in the code (" << m.translationType.toStdString()
            << "): " << m.context.toStdString() << ": " << m.source.toStdString();
    }
    // The sorted keys must also match, so the merge neither added nor dropped a message.
    EXPECT_EQ(keysOf(merged), keysOf(committed));
}

TEST(LanguageSetting, EachChoiceIsStoredBesideTheDatabasesAndReadBack)
{
    QTemporaryDir dir;
    // The trailing slash matters: the functions take the folder as a prefix and append the file
    // name to it, as the expected path below shows.
    const QString folder = dir.path() + QLatin1Char('/');
    EXPECT_EQ(readLanguage(folder), Language::Automatisch); // nothing stored yet
    // Automatisch comes last, so writing it over a stored English or Deutsch must also read back
    // correctly.
    for (Language choice : { Language::English, Language::Deutsch, Language::Automatisch }) {
        ASSERT_TRUE(writeLanguage(folder, choice));
        EXPECT_EQ(readLanguage(folder), choice);
    }
    EXPECT_EQ(languageSettingsFile(folder), folder + QStringLiteral("Fahrkontor.ini"));
    EXPECT_TRUE(QFile::exists(languageSettingsFile(folder)));

    // Anything else in the file counts as no choice.
    QFile file(languageSettingsFile(folder));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // An entry Sprache with a value that is none of the choices.
    file.write("[General]\nSprache=Klingonisch\n");
    file.close();
    EXPECT_EQ(readLanguage(folder), Language::Automatisch);
}

TEST(LanguageSetting, AutomatischFollowsTheSystemAndAChoiceOverridesIt)
{
    const struct
    {
        Language choice;
        const char* system;
        Language shown;
    } cases[] = {
        { Language::Automatisch, "de_DE", Language::Deutsch },
        { Language::Automatisch, "de_AT", Language::Deutsch },
        { Language::Automatisch, "en_US", Language::English },
        { Language::Automatisch, "fr_FR", Language::English },
        { Language::Deutsch, "en_GB", Language::Deutsch },
        { Language::English, "de_DE", Language::English },
    };
    // A German system locale, de_DE as well as de_AT, gives Deutsch under Automatisch, while en_US
    // and fr_FR give English. An explicit choice wins over the locale either way.
    for (const auto& c : cases)
        EXPECT_EQ(effectiveLanguage(c.choice, QLocale(QString::fromLatin1(c.system))), c.shown) << c.system;
}

TEST(LanguageSetting, ConfigurationWindowStoresThePickForTheNextStart)
{
    TestContext t;
    TFrmKonfig w(t.context);
    auto* sprache = w.findChild<QComboBox*>(QStringLiteral("Sprache"));
    ASSERT_NE(sprache, nullptr);
    // Three items in the order Deutsch, English, Automatisch; with nothing stored yet, Automatisch
    // is selected.
    ASSERT_EQ(sprache->count(), 3);
    EXPECT_EQ(sprache->itemText(0), QStringLiteral("Deutsch"));
    EXPECT_EQ(sprache->itemText(1), QStringLiteral("English"));
    EXPECT_EQ(sprache->itemText(2), QStringLiteral("Automatisch"));
    EXPECT_EQ(sprache->currentIndex(), 2);

    const struct
    {
        int index;
        Language stored;
    } picks[] = { { 1, Language::English }, { 0, Language::Deutsch }, { 2, Language::Automatisch } };
    for (const auto& pick : picks) {
        // Cleared so that each pick can be checked for exactly one message of its own.
        t.dialogs.clear();
        sprache->setCurrentIndex(pick.index);
        // setCurrentIndex does not emit activated, which QComboBox sends only for a user's choice.
        // The test emits it itself, as a player's pick would.
        Q_EMIT sprache->activated(pick.index);
        // The pick is written to the settings file at once, not on save.
        EXPECT_EQ(readLanguage(t.programFolder), pick.stored);
        ASSERT_EQ(t.dialogs.shown().size(), 1);
        EXPECT_EQ(
            t.dialogs.shown().first().text, QStringLiteral("Die Sprache wechselt beim nächsten Start des Programms."));
    }
    // A window made later shows the stored choice.
    writeLanguage(t.programFolder, Language::English);
    TFrmKonfig again(t.context);
    EXPECT_EQ(again.findChild<QComboBox*>(QStringLiteral("Sprache"))->currentIndex(), 1);
}

TEST(LanguageEnglish, PluralFormsOfTheOverviewFollowTheCount)
{
    const struct
    {
        int loks;
        const char* german;
        const char* english;
    } cases[] = {
        { 0, "Es befinden sich 0 Loks\r\nim Lokschuppen.", "There are 0 locos\r\nin the loco shed." },
        { 1, "Es befinden sich 1 Loks\r\nim Lokschuppen.", "There is 1 loco\r\nin the loco shed." },
        { 3, "Es befinden sich 3 Loks\r\nim Lokschuppen.", "There are 3 locos\r\nin the loco shed." },
    };
    for (const auto& c : cases) {
        // A new context for each count, so locos from earlier cases don't add up.
        TestContext t;
        scenariorows::addRoute(t.con, QStringLiteral("R1"), QStringLiteral("Strecke"));
        scenariorows::addScenario(t.con, QStringLiteral("S1"), QStringLiteral("R1"), std::nullopt,
            { { "Aufgabendauer", QStringLiteral("90") }, { "InFahrplan", QStringLiteral("1") } });
        for (int i = 0; i < c.loks; ++i)
            scenariorows::addLoco(t.con, QStringLiteral("Lok %1").arg(i), QStringLiteral("E-Lok"));
        // German keeps Loks even for one loco; only English switches form.
        EXPECT_EQ(berechneStatistik(t.con).label7, QString::fromUtf8(c.german)) << c.loks;
        EnglishForTest english;
        // Computed after EnglishForTest exists, the labels must come out in English: 0 and 3 give
        // "There are … locos", and 1 gives "There is 1 loco".
        const StatistikTexte texte = berechneStatistik(t.con);
        EXPECT_EQ(texte.label7, QString::fromUtf8(c.english)) << c.loks;
        // hint3 is the same for every loco count.
        EXPECT_EQ(texte.hint3, QStringLiteral("1 hour"));
    }
    EnglishForTest english;
    // In English, zero takes the plural form like 7; only 1 takes hour.
    for (const auto& [n, text] : { std::pair { 0, "0 hours" }, std::pair { 1, "1 hour" }, std::pair { 7, "7 hours" } })
        EXPECT_EQ(QCoreApplication::translate("Statistik", "%n Stunden", nullptr, n), QString::fromLatin1(text));
    // Two counts in one line, each with its own form.
    const auto neu = [](int routen, int aufgaben) {
        return QCoreApplication::translate("Statistik", "Es ist/sind %n Routen \r\n", nullptr, routen)
            + QCoreApplication::translate("Statistik", "mit %n Aufgaben \r\n neu in der Datenbank.", nullptr, aufgaben);
    };
    EXPECT_EQ(neu(1, 3), QStringLiteral("New in the database:\r\n1 route\r\nwith 3 scenarios."));
    EXPECT_EQ(neu(2, 1), QStringLiteral("New in the database:\r\n2 routes\r\nwith 1 scenario."));
}

TEST(LanguageEnglish, DialogButtonsAndDatesFollowTheLanguage)
{
    // Before English is set, the captions are German and the date has the form dd.MM.yyyy.
    EXPECT_EQ(CaptionSet::ersetzen().yesToAll, QStringLiteral("Ja, alle"));
    EXPECT_EQ(AnzeigeDatumOhneZeit(QStringLiteral("2012-05-03 14:07:09")), QStringLiteral("03.05.2012"));
    EnglishForTest english;
    const CaptionSet captions = CaptionSet::ersetzen();
    EXPECT_EQ(QStringList({ captions.yes, captions.no, captions.cancel, captions.yesToAll, captions.noToAll }),
        QStringList({ "Yes", "No", "Cancel", "Yes to all", "No to all" }));
    // The date follows the default locale the language set.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // en_GB puts the day first, 03/05/2012, with two spaces before the time.
    EXPECT_EQ(AnzeigeDatum(QStringLiteral("2012-05-03 14:07:09")), QStringLiteral("03/05/2012  14:07:09"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // en_US puts the month first without leading zeros: 5/3/2012.
    EXPECT_EQ(AnzeigeDatumOhneZeit(QStringLiteral("2012-05-03 14:07:09")), QStringLiteral("5/3/2012"));
    // An empty stamp gives ".." instead of a date.
    EXPECT_EQ(AnzeigeDatumOhneZeit(QString()), QStringLiteral(".."));
    // Stored stamps keep their form.
    EXPECT_EQ(formatStamp(QDateTime(QDate(2012, 5, 3), QTime(14, 7, 9))), QStringLiteral("2012-05-03 14:07:09"));
}

TEST(LanguageEnglish, EveryWindowShowsNoneOfItsGermanTexts)
{
    // The German texts to look for come from the committed .ts file, so any text that has a
    // different English translation there counts.
    const QList<TsMessage> messages = readTs(kTranslationFile);
    // Contexts whose texts any window may show; they are checked for every window in addition to
    // the window's own context.
    const QStringList shared { QStringLiteral("Dialogs"), QStringLiteral("QtDialogs"),
        QStringLiteral("TFrmImageList") };
    using Maker = std::function<QWidget*(AppContext&)>;
    // Each maker returns a new window, and ownership passes to the unique_ptr in the loop.
    const QList<std::pair<QString, Maker>> windows {
        { QStringLiteral("TFrmMain"),
            [](AppContext& c) {
                auto* w = new TFrmMain(c);
                // Only the main window has starte called after construction; the other makers
                // leave their windows as constructed.
                w->starte();
                return w;
            } },
        { QStringLiteral("TFrmKonfig"),
            [](AppContext& c) {
                return new TFrmKonfig(c);
            } },
        { QStringLiteral("TFrmAufgaben"),
            [](AppContext& c) {
                return new TFrmAufgaben(c);
            } },
        { QStringLiteral("TFrmAufgabeBearbeiten"),
            [](AppContext& c) {
                return new TFrmAufgabeBearbeiten(c);
            } },
        { QStringLiteral("TFrmFahrplan"),
            [](AppContext& c) {
                return new TFrmFahrplan(c);
            } },
        { QStringLiteral("TFrmAbgeschlossene"),
            [](AppContext& c) {
                return new TFrmAbgeschlossene(c);
            } },
        { QStringLiteral("TFrmVormerkungen"),
            [](AppContext& c) {
                return new TFrmVormerkungen(c);
            } },
        { QStringLiteral("TFrmWasNeu"),
            [](AppContext& c) {
                return new TFrmWasNeu(c);
            } },
        { QStringLiteral("TFrmMakeUndelete"),
            [](AppContext& c) {
                return new TFrmMakeUndelete(c);
            } },
        { QStringLiteral("TFrmRouten"),
            [](AppContext& c) {
                return new TFrmRouten(c);
            } },
        { QStringLiteral("TFrmLokschuppen"),
            [](AppContext& c) {
                return new TFrmLokschuppen(c);
            } },
        { QStringLiteral("TFrmLokInfo"),
            [](AppContext& c) {
                return new TFrmLokInfo(c);
            } },
        { QStringLiteral("TFrmLokBearbeiten"),
            [](AppContext& c) {
                return new TFrmLokBearbeiten(c);
            } },
        { QStringLiteral("TFrmAufgabenZurLok"),
            [](AppContext& c) {
                return new TFrmAufgabenZurLok(c);
            } },
        { QStringLiteral("TFrmPDF"),
            [](AppContext& c) {
                return new TFrmPDF(c);
            } },
    };
    // Made once before the loop, so every window below is built after EnglishForTest exists.
    EnglishForTest english;
    for (const auto& [name, make] : windows) {
        // A new context per window with one route, one scenario and one loco, so lists and labels
        // that depend on data have something to show.
        TestContext t;
        scenariorows::addRoute(t.con, QStringLiteral("R1"), QStringLiteral("Strecke"));
        scenariorows::addScenario(t.con, QStringLiteral("S1"), QStringLiteral("R1"), std::nullopt,
            { { "Aufgabendauer", QStringLiteral("30") } });
        scenariorows::addLoco(t.con, QStringLiteral("BR 101"), QStringLiteral("E-Lok"));
        std::unique_ptr<QWidget> window(make(t.context));
        window->show();
        // Lets the events queued by showing the window run before its texts are collected.
        QCoreApplication::processEvents();
        // The window's own context plus the shared ones; the main window also shows the Statistik
        // texts.
        const QSet<QString> german = germanTexts(messages,
            QStringList(shared) << name
                                << (name == QLatin1String("TFrmMain") ? QStringList { "Statistik" } : QStringList {}));
        // An empty set would let every check below pass, so a context name that matches nothing in
        // the file fails here.
        ASSERT_FALSE(german.isEmpty()) << name.toStdString();
        for (const QString& text : shownTexts(*window))
            EXPECT_FALSE(german.contains(text)) << name.toStdString() << " shows \"" << text.toStdString() << "\"";
        // Messages the window showed through the dialog recorder count as shown texts too.
        for (const QString& text : t.dialogs.texts())
            EXPECT_FALSE(german.contains(text)) << name.toStdString() << " said \"" << text.toStdString() << "\"";
        t.dialogs.clear();
    }
}
