/*
 * Checks that serzToXml turns serz binary data into exactly the expected XML text. Sample binaries
 * must convert to the stored XML beside them byte for byte. Data built with SerzWriter must give a
 * fixed XML fragment for each record kind. In each built case the test opens a root element, runs
 * the case's body on the writer, closes the root, and converts the bytes from finish(). A stream
 * whose root is never closed must throw SerzError, and the message must start with the path given
 * to serzToXml.
 */
#include "content/serz/SerzReader.h"
#include "content/serz/SerzWriter.h"
#include "content/serz/SerzXml.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Returns an empty array when the file cannot be opened, so callers spot a missing sample with
// isEmpty instead of handling an error.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Every expected document begins with this prefix, and the output must match it exactly.
const char* const declaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
// The expected strings insert these attributes right after the root's name and before any d:id.
const char* const rootAttributes = " xmlns:d=\"http://www.kuju.com/TnT/2003/Delta\" d:version=\"1.0\"";

} // namespace

// The simulator's own converter wrote these; ours must give the same bytes.
TEST(SerzXml, ReferenceFilesComeOutByteForByte)
{
    // Each sample binary lies next to its expected XML, whose name is the binary's name with .xml
    // added.
    for (const char* name : { "Scenario.bin", "ScenarioNetworkProperties.bin" }) {
        SCOPED_TRACE(name);
        const QString path = QStringLiteral(FK_SAMPLES_DIR "/serz-reference/") + QLatin1String(name);
        const QByteArray bin = readFile(path);
        const QByteArray expected = readFile(path + QStringLiteral(".xml"));
        // ASSERT stops the case here, so an unreadable sample is not converted as empty data and
        // reported as a misleading mismatch.
        ASSERT_FALSE(bin.isEmpty());
        ASSERT_FALSE(expected.isEmpty());
        const QByteArray xml = serzToXml(bin, path);
        // On a mismatch the two texts are compared line by line, so the failure names the first
        // differing line. If every shared line agrees, only the line counts can differ.
        if (xml != expected) {
            const QList<QByteArray> got = xml.split('\n'), want = expected.split('\n');
            for (qsizetype i = 0; i < std::min(got.size(), want.size()); ++i)
                ASSERT_EQ(got[i].toStdString(), want[i].toStdString()) << "line " << i + 1;
            FAIL() << "line counts differ: " << got.size() << " against " << want.size();
        }
    }
}

// The forms the reference files do not show.
TEST(SerzXml, EveryRecordKindHasItsForm)
{
    // Each case gives a name for SCOPED_TRACE, a body that writes into the already opened root,
    // and the text expected between the root's tags, indented with one tab per level of nesting.
    const struct
    {
        const char* what;
        std::function<void(SerzWriter&)> body;
        const char* xml; // between the root's tags
    } cases[] = {
        { "reference, nil and blob",
            [](SerzWriter& w) {
                w.reference("Owner", 4711);
                w.nil();
                w.blob("\x01\xAB\xFF");
            },
            "\t<Owner d:type=\"ref\">4711</Owner>\n\t<d:nil/>\n\t<d:blob d:size=\"3\">01abff</d:blob>\n" },
        { "names: :: becomes -, empty becomes e",
            [](SerzWriter& w) {
                // Opening with an id puts d:id on the element. The :: in the name becomes -, while
                // the single colon in a:b is kept.
                w.open("Network::cTrackFollower", 12);
                w.value("", SerzType::Int32, -3);
                w.close("Network::cTrackFollower");
                w.open("a:b");
                w.close("a:b");
            },
            "\t<Network-cTrackFollower d:id=\"12\">\n\t\t<e d:type=\"sInt32\">-3</e>\n\t</Network-cTrackFollower>\n"
            "\t<a:b/>\n" },
        { "texts escaped, control characters kept", [](SerzWriter& w) { w.text("T", "a<b & \"c\" > d\x1B"); },
            "\t<T d:type=\"cDeltaString\">a&lt;b &amp; \"c\" &gt; d\x1B</T>\n" },
        { "floats with their exact bytes",
            [](SerzWriter& w) {
                // Besides the readable text, each float carries its exact bytes in d:alt_encoding.
                // The text is rounded to six significant digits, so 1234567.0 reads 1.23457e+06,
                // and -0.0 keeps its sign.
                w.value("F", 0.1, SerzType::Float64);
                w.value("G", 1234567.0, SerzType::Float32);
                w.value("H", -0.0, SerzType::Float32);
            },
            "\t<F d:type=\"sFloat64\" d:alt_encoding=\"9A9999999999B93F\" d:precision=\"string\">0.1</F>\n"
            "\t<G d:type=\"sFloat32\" d:alt_encoding=\"0000000087D63241\" d:precision=\"string\">1.23457e+06</G>\n"
            "\t<H d:type=\"sFloat32\" d:alt_encoding=\"0000000000000080\" d:precision=\"string\">-0</H>\n" },
        { "integers at their limits",
            [](SerzWriter& w) {
                // The UInt64 value is passed as qint64, so the argument with all bits set is -1.
                // The XML must still show the unsigned maximum.
                w.value("U", SerzType::UInt64, qint64(0xFFFFFFFFFFFFFFFFull));
                w.value("I", SerzType::Int8, -128);
                w.value("B", SerzType::Bool, 0);
            },
            "\t<U d:type=\"sUInt64\">18446744073709551615</U>\n\t<I d:type=\"sInt8\">-128</I>\n"
            "\t<B d:type=\"bool\">0</B>\n" },
        { "arrays of floats and of integers",
            [](SerzWriter& w) {
                // array() takes doubles for every element type. Float arrays print seven decimals
                // and carry d:precision, while integer arrays print plain values.
                const double floats[] = { 1, -0.5 };
                const double integers[] = { 3, -4 };
                w.array("A", SerzType::Float32, floats);
                w.array("N", SerzType::Int16, integers);
            },
            "\t<A d:numElements=\"2\" d:elementType=\"sFloat32\" d:precision=\"string\">1.0000000 -0.5000000</A>\n"
            "\t<N d:numElements=\"2\" d:elementType=\"sInt16\">3 -4</N>\n" },
        { "an element holding only a blob is not empty",
            [](SerzWriter& w) {
                // Data is opened with 0 for both numbers and gets no d:id. Although it holds only
                // an empty blob, it must be written with start and end tags instead of closing
                // itself.
                w.open("Data", 0, 0);
                w.blob("");
                w.close("Data");
            },
            "\t<Data>\n\t\t<d:blob d:size=\"0\"></d:blob>\n\t</Data>\n" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SerzWriter w;
        w.unknownMarker(0);
        w.open("Root", 5);
        c.body(w);
        w.close("Root");
        const QByteArray expected
            = QByteArray(declaration) + "<Root" + rootAttributes + " d:id=\"5\">\n" + c.xml + "</Root>\n";
        // Both sides are compared as std::string so that gtest prints the differing texts
        // readably.
        EXPECT_EQ(serzToXml(w.finish(), QStringLiteral("x.bin")).toStdString(), expected.toStdString());
    }

    // A root with id 0 carries no d:id; an empty one closes itself.
    SerzWriter w;
    w.open("cRecordSet");
    w.close("cRecordSet");
    EXPECT_EQ(serzToXml(w.finish(), QStringLiteral("x.bin")).toStdString(),
        std::string(declaration) + "<cRecordSet" + rootAttributes + "/>\n");
}

// The root is opened but never closed. The message must give the byte offset equal to the data's
// size, which is where the data ends.
TEST(SerzXml, DamagedFileGivesTheReadersError)
{
    SerzWriter w;
    w.open("Root");
    w.value("v", SerzType::Int32, 1);
    const QByteArray data = w.finish(); // never closed
    try {
        serzToXml(data, QStringLiteral("Kaputt.bin"));
        // This is reached only when serzToXml returns instead of throwing.
        FAIL() << "no error";
    } catch (const SerzError& e) {
        EXPECT_EQ(e.message().toStdString(),
            QStringLiteral("Kaputt.bin: Byte %1: Datei endet, bevor \"Root\" (Byte 8) geschlossen ist")
                .arg(data.size())
                .toStdString());
    }
}
