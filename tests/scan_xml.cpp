/*
 * Tests XML loading on raw bytes: loadXml has to reject broken structure with the line and column
 * of the fault and a message carrying "Zeile: n,", and has to accept well-formed bytes holding a
 * stray control byte, entity and character references, comments, CDATA or a byte-order mark.
 * PropertiesFile is tested in the order its use needs: bytes are set or read, parse runs, then
 * texts are looked up by element path or localised element.
 */
#include "scan/PropertiesFile.h"
#include "scan/XmlLoad.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Each call loads into a fresh document, so no case sees what an earlier one loaded; an empty
// optional means the bytes loaded.
std::optional<XmlLoadError> parse(const QByteArray& bytes)
{
    pugi::xml_document document;
    return loadXml(document, bytes);
}

TEST(ScanXml, BrokenStructureIsRejectedNamingItsLine)
{
    const struct
    {
        const char* bytes;
        int line;
        int column;
    } cases[] = {
        { "<a>\n  <b>x</c>\n</a>", 2, 9 }, // end tag of another element
        { "<a>\n  <b>x</b>\n", 3, 1 }, // truncated: the root is not closed
        { "<a>\n<b>x</b>\n</a", 3, 3 }, // truncated inside the end tag
        { "<a>\n<b>x &foo; y</b>\n</a>", 2, 6 }, // unknown entity
        { "<a>\n<b>Tom & Jerry</b>\n</a>", 2, 8 }, // bare ampersand
        { "<a>\r\n<b>&#x;</b>\r\n</a>", 2, 4 }, // empty character reference
        { "<a/>\n<b/>", 2, 2 }, // a second root element
        { "<a/>\ntext", 2, 4 }, // text after the root element
        { "", 1, 1 }, // nothing at all
        { "<a>\n<b x=1/>\n</a>", 2, 6 }, // attribute without quotes
    };
    for (const auto& c : cases) {
        const auto error = parse(QByteArray(c.bytes));
        ASSERT_TRUE(error.has_value()) << c.bytes;
        EXPECT_EQ(error->line, c.line) << c.bytes;
        EXPECT_EQ(error->column, c.column) << c.bytes;
        // The message must name the line itself, not only carry it in the error's fields.
        EXPECT_TRUE(error->text().contains(QStringLiteral("Zeile: %1,").arg(c.line))) << error->text().toStdString();
    }
}

TEST(ScanXml, WellFormedFilesLoadWithControlBytesAndEscapes)
{
    // The second input holds an ESC byte, which XML 1.0 does not allow, and the fourth starts with
    // a UTF-8 byte-order mark and ends in CR LF; all four must load.
    const char* good[] = {
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<a><b>x &amp; &lt;y&gt; &apos;&quot; &#65;&#x42;</b></a>\n",
        "<a><b>stray \x1b escape</b></a>",
        "<a><!-- Tom & Jerry --><b><![CDATA[a & b]]></b></a>",
        "\xEF\xBB\xBF<a/>\r\n",
    };
    for (const char* bytes : good)
        EXPECT_FALSE(parse(QByteArray(bytes)).has_value()) << bytes;
}

TEST(ScanXml, ElementTextsAndLocalizedTexts)
{
    PropertiesFile file;
    // The expected results show the order of choice: the empty German of DisplayName gives its
    // English "Eng", while Description's non-empty German "Groß" (from &#223;) wins over "E".
    file.setBytes("<r><DisplayName><Localisation-cUserLocalisedString><English>Eng</English><German></German>"
                  "</Localisation-cUserLocalisedString></DisplayName>"
                  "<Description><Localisation-cUserLocalisedString><English>E</English><German>Gro&#223;</German>"
                  "</Localisation-cUserLocalisedString></Description>"
                  "<Briefing/><Rating>3</Rating><StartTime>25200</StartTime></r>");
    ASSERT_FALSE(file.parse().has_value());
    EXPECT_EQ(LeseLokalisiert(file, "DisplayName"), QStringLiteral("Eng"));
    EXPECT_EQ(LeseLokalisiert(file, "Description"), QStringLiteral("Groß"));
    // An empty element and an absent one both give an empty QString.
    EXPECT_EQ(LeseLokalisiert(file, "Briefing"), QString());
    EXPECT_EQ(LeseLokalisiert(file, "Missing"), QString());
    EXPECT_EQ(file.text({ "Rating" }), QStringLiteral("3"));
    // A path through elements that do not exist yields an empty QString as well.
    EXPECT_EQ(file.text({ "WeatherBlueprint", "iBlueprintLibrary-cAbsoluteBlueprintID", "BlueprintID" }), QString());
}

TEST(ScanXml, SampleWithEscapeByteLoads)
{
    const QString path = QStringLiteral(
        FK_SAMPLES_DIR "/MasterPK__Trat-240/Scenarios/6ab47248-67a8-4701-a8d7-e062d08b5d55/ScenarioProperties.xml");
    PropertiesFile file;
    file.read(path);
    // Guards that the sample really holds the escape byte, so a pass proves it is tolerated.
    ASSERT_TRUE(file.bytes().contains('\x1b'));
    const auto error = file.parse();
    EXPECT_FALSE(error.has_value()) << error->text().toStdString();
}

} // namespace
