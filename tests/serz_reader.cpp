#include "content/serz/SerzCopy.h"
#include "content/serz/SerzReader.h"
#include "content/serz/SerzWriter.h"

#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QStringList sampleBinFiles()
{
    QStringList files;
    QDirIterator it(
        QStringLiteral(FK_SAMPLES_DIR), { QStringLiteral("*.bin") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

// "v<number>", the name of the numbered values below.
std::string valueName(int number)
{
    return std::string("v").append(std::to_string(number));
}

// One line per event from where the reader stands: enough to compare two readings of a file.
std::vector<std::string> eventsFrom(SerzReader& reader)
{
    std::vector<std::string> out;
    for (SerzEvent e; (e = reader.next()) != SerzEvent::End;) {
        std::string line
            = std::to_string(int(e)) + " " + std::to_string(reader.depth()) + " " + std::string(reader.name());
        if (e == SerzEvent::Value)
            line.append(" ")
                .append(reader.typeName())
                .append("=")
                .append(
                    reader.type() == SerzType::String ? std::string(reader.text()) : std::to_string(reader.number()));
        if (e == SerzEvent::Open || e == SerzEvent::Reference || e == SerzEvent::Marker)
            line += " #" + std::to_string(reader.id());
        out.push_back(line);
    }
    return out;
}

std::vector<std::string> events(const QByteArray& data)
{
    SerzReader reader(data, QStringLiteral("test.bin"));
    reader.reportMarkers(true);
    return eventsFrom(reader);
}

// Re-encodes what the reader reports through the writer, record by record.
QByteArray reencode(const QByteArray& data)
{
    SerzReader reader(data, QStringLiteral("test.bin"));
    reader.reportMarkers(true);
    SerzWriter writer;
    writer.setStableBuffer(data);
    for (SerzEvent e; (e = reader.next()) != SerzEvent::End;)
        copyRecord(e, reader, writer);
    return writer.finish();
}

QByteArray header()
{
    return QByteArray("SERZ\x00\x00\x01\x00", 8);
}

QByteArray u32(quint32 v)
{
    return QByteArray(reinterpret_cast<const char*>(&v), 4);
}

QByteArray inlineString(const QByteArray& utf8, quint32 characters)
{
    return QByteArray("\xFF\xFF", 2) + u32(characters) + utf8;
}

} // namespace

// The real files read to their end, and the writer, fed with what was read, produces the very
// same bytes: both agree with the simulator on history slots, repeats, the string table and the
// unknown markers. The save file is the exception: twice the simulator wrote a record in full
// although its slot still held it, so there the events must agree.
TEST(SerzReader, SampleFilesReadAndEncodeAgainByteForByte)
{
    const QStringList files = sampleBinFiles();
    ASSERT_GE(files.size(), 7);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QByteArray data = readFile(file);
        ASSERT_FALSE(data.isEmpty());
        const QByteArray again = reencode(data);
        if (file.endsWith(QLatin1String("CurrentSave.bin"))) {
            EXPECT_EQ(events(again), events(data));
            continue;
        }
        qsizetype differs = 0;
        while (differs < std::min(again.size(), data.size()) && again[differs] == data[differs])
            ++differs;
        EXPECT_TRUE(again == data) << "first difference at byte " << differs;
    }
}

TEST(SerzReader, SampleScenarioHoldsItsVehiclesAndThePlayerDriver)
{
    const QByteArray data
        = readFile(QStringLiteral(FK_SAMPLES_DIR "/ArcanoxDragon__RailWorks-CTA-Route/Scenarios/"
                                                 "f2d21f81-087e-4cbd-bc4d-e5097615998b/Scenario.bin"));
    SerzReader reader(data, QStringLiteral("Scenario.bin"));
    int vehicles = 0, players = 0, markers = 0;
    ASSERT_EQ(reader.next(), SerzEvent::Open);
    EXPECT_EQ(reader.name(), "cRecordSet");
    EXPECT_EQ(reader.depth(), 1);
    for (SerzEvent e; (e = reader.next()) != SerzEvent::End;) {
        if (e == SerzEvent::Open && reader.name() == "cOwnedEntity" && reader.depth() == 5)
            ++vehicles;
        if (e == SerzEvent::Value && reader.name() == "PlayerDriver" && reader.integer() == 1)
            ++players;
        markers += e == SerzEvent::Marker;
    }
    EXPECT_EQ(vehicles, 34);
    EXPECT_EQ(players, 1);
    EXPECT_EQ(markers, 0); // only reported when asked for
}

TEST(SerzReader, SaveFileHasRepeatedMarkersAndARootDeclaringNoChildren)
{
    const QByteArray data
        = readFile(QStringLiteral(FK_SAMPLES_DIR "/MasterPK__Trat-240/Scenarios/"
                                                 "a29bccd1-2ac7-4fa3-a61e-c5ca34fbf121/CurrentSave.bin"));
    SerzReader reader(data, QStringLiteral("CurrentSave.bin"));
    reader.reportMarkers(true);
    int markers = 0;
    bool rootSeen = false;
    for (SerzEvent e; (e = reader.next()) != SerzEvent::End;) {
        markers += e == SerzEvent::Marker;
        if (e == SerzEvent::Open && reader.depth() == 1) {
            rootSeen = true;
            EXPECT_EQ(reader.childCount(), 0u);
            EXPECT_TRUE(reader.name().starts_with("Scenario_"));
        }
    }
    EXPECT_TRUE(rootSeen);
    EXPECT_GT(markers, 1);
}

// The exact bytes of a small file: full records first, then repeats by slot; the text table
// serves names, type names and values alike.
TEST(SerzWriter, RepeatsRecordsThroughTheirSlotAndTextsThroughTheTable)
{
    SerzWriter w;
    w.unknownMarker(0x684);
    w.open("r", 7);
    w.value("x", SerzType::Int32, 5);
    w.value("x", SerzType::Int32, 6);
    w.text("s", "x");
    w.close("r");
    const QByteArray expected = header() + QByteArray("\xFF\x43\x00", 3) + u32(0x684) // slot 0
        + QByteArray("\xFF\x50", 2) + inlineString("r", 1) + u32(7) + u32(3) // slot 1
        + QByteArray("\xFF\x56", 2) + inlineString("x", 1) + inlineString("sInt32", 6) + u32(5) // slot 2
        + QByteArray("\x02", 1) + u32(6) // repeat of slot 2
        + QByteArray("\xFF\x56", 2) + inlineString("s", 1) + inlineString("cDeltaString", 12)
        + QByteArray("\x01\x00", 2) // value "x" by its index
        + QByteArray("\xFF\x70\x00\x00", 4); // close by the index of "r"
    EXPECT_EQ(w.finish().toHex().toStdString(), expected.toHex().toStdString());
    EXPECT_EQ(events(expected),
        (std::vector<std::string> { "8 1  #1668", "0 1 r #7", "2 2 x sInt32=5.000000", "2 2 x sInt32=6.000000",
            "2 2 s cDeltaString=x", "1 1 r" }));
}

// 255 slots: the 256th full record overwrites slot 0, and a repeat of a slot means what it holds
// now. The marker takes a slot like every full record.
TEST(SerzReader, HistoryWrapsAfter255FullRecordsAndMarkersTakeASlot)
{
    SerzWriter w;
    w.unknownMarker(1); // slot 0
    w.open("root"); // slot 1
    for (int i = 0; i < 255; ++i) // v0..v252 in slots 2..254, v253 in 0, v254 in 1
        w.value(valueName(i), SerzType::UInt8, i);
    w.appendRaw(QByteArray("\x00\x2A", 2)); // repeat of slot 0: now v253
    w.appendRaw(QByteArray("\x02\x2B", 2)); // slot 2: still v0
    w.appendRaw(QByteArray("\xFF\x70\x00\x00", 4)); // close "root" by its index
    QByteArray data = w.finish();
    // The writer counted 255 children; two repeats came by hand.
    const qsizetype childrenAt = data.indexOf("root") + 4 + 4;
    const quint32 children = 257;
    std::memcpy(data.data() + childrenAt, &children, 4);

    SerzReader reader(data, QStringLiteral("wrap.bin"));
    std::vector<std::pair<std::string, qint64>> values;
    for (SerzEvent e; (e = reader.next()) != SerzEvent::End;)
        if (e == SerzEvent::Value)
            values.emplace_back(reader.name(), reader.integer());
    ASSERT_EQ(values.size(), 257u);
    EXPECT_EQ(values[253], (std::pair<std::string, qint64>("v253", 253)));
    EXPECT_EQ(values[255], (std::pair<std::string, qint64>("v253", 42)));
    EXPECT_EQ(values[256], (std::pair<std::string, qint64>("v0", 43)));

    // The writer forgets an overwritten slot: a record whose slot was taken is written in full again.
    SerzWriter again;
    again.open("root");
    for (int i = 0; i < 300; ++i)
        again.value(valueName(i % 260), SerzType::UInt8, i);
    again.close("root");
    const QByteArray written = again.finish();
    SerzReader check(written, QStringLiteral("again.bin"));
    int i = 0;
    for (SerzEvent e; (e = check.next()) != SerzEvent::End;)
        if (e == SerzEvent::Value) {
            EXPECT_EQ(check.name(), valueName(i % 260));
            EXPECT_EQ(check.integer(), i % 256);
            ++i;
        }
    EXPECT_EQ(i, 300);
}

// A string's count is of characters, not bytes: two-, three- and four-byte characters each count one.
TEST(SerzReader, TextLengthCountsCharacters)
{
    const QByteArray name = QStringLiteral("Křehlík").toUtf8(); // 7 characters, 9 bytes
    const QByteArray text = QString::fromUtf8("Zug \u20AC \U0001F682").toUtf8(); // 7 characters, 12 bytes
    const QByteArray data = header() + QByteArray("\xFF\x50", 2) + inlineString(name, 7) + u32(0) + u32(1)
        + QByteArray("\xFF\x56", 2) + inlineString("t", 1) + inlineString("cDeltaString", 12) + inlineString(text, 7)
        + QByteArray("\xFF\x70\x00\x00", 4);
    SerzReader reader(data, QStringLiteral("utf8.bin"));
    ASSERT_EQ(reader.next(), SerzEvent::Open);
    EXPECT_EQ(QString::fromUtf8(reader.name().data(), qsizetype(reader.name().size())), QStringLiteral("Křehlík"));
    ASSERT_EQ(reader.next(), SerzEvent::Value);
    EXPECT_EQ(reader.text(), text.toStdString());
    EXPECT_EQ(reader.next(), SerzEvent::Close);
    EXPECT_EQ(reader.next(), SerzEvent::End);

    SerzWriter w;
    w.open("Křehlík");
    w.text("t", text.toStdString());
    w.close("Křehlík");
    EXPECT_TRUE(w.finish() == data);
}

// Characters U+FF80..U+FFFF are single bytes of the old code page, sign-extended by an old writer.
TEST(SerzReader, MangledEightBitCharactersAreRepaired)
{
    const struct
    {
        const char16_t* stored;
        const char16_t* repaired;
    } cases[] = {
        { u"EK \uFFDCS", u"EK ÜS" }, { u"\uFF80 \uFFE4\uFFF6\uFFFC\uFFDF", u"€ äöüß" },
        { u"Přerov \uFF7F", u"Přerov \uFF7F" }, // below the range: left alone
        { u"a\x1B\x7F", u"a\x1B\x7F" }, // control characters kept
    };
    for (const auto& c : cases) {
        const std::string utf8 = QString::fromUtf16(c.stored).toStdString();
        SerzWriter w;
        w.open("r");
        w.text("t", utf8);
        w.close("r");
        const QByteArray data = w.finish();
        SerzReader reader(data, QStringLiteral("mangled.bin"));
        reader.next();
        ASSERT_EQ(reader.next(), SerzEvent::Value);
        EXPECT_EQ(reader.text(), utf8);
        EXPECT_EQ(reader.textAsQString(), QString::fromUtf16(c.repaired));
    }
}

TEST(SerzReader, ValuesOfEveryTypeArraysReferencesNilAndBlobs)
{
    SerzWriter w;
    w.open("r", 1);
    w.value("b", SerzType::Bool, 1);
    w.value("i8", SerzType::Int8, -5);
    w.value("u8", SerzType::UInt8, 250);
    w.value("i16", SerzType::Int16, -30000);
    w.value("u16", SerzType::UInt16, 60000);
    w.value("i32", SerzType::Int32, -2000000000);
    w.value("u32", SerzType::UInt32, 4000000000);
    w.value("i64", SerzType::Int64, -9000000000000000000);
    w.value("u64", SerzType::UInt64, qint64(0xFFFFFFFFFFFFFFFFull));
    w.value("f32", 0.1, SerzType::Float32);
    w.value("f64", 0.1, SerzType::Float64);
    const double elements[] = { 1.5, -2.25 };
    w.array("a", SerzType::Float32, elements);
    w.reference("ref", 99);
    w.nil();
    w.blob(QByteArrayView("\x00\x01\xFF", 3));
    w.close("r");
    const QByteArray data = w.finish();
    SerzReader reader(data, QStringLiteral("types.bin"));
    reader.next();
    const qint64 integers[] = { 1, -5, 250, -30000, 60000, -2000000000, 4000000000, -9000000000000000000, -1 };
    for (const qint64 expected : integers) {
        ASSERT_EQ(reader.next(), SerzEvent::Value);
        EXPECT_EQ(reader.integer(), expected) << reader.name();
    }
    EXPECT_EQ(reader.unsignedInteger(), 0xFFFFFFFFFFFFFFFFull);
    ASSERT_EQ(reader.next(), SerzEvent::Value);
    EXPECT_EQ(reader.number(), double(0.1f));
    ASSERT_EQ(reader.next(), SerzEvent::Value);
    EXPECT_EQ(reader.number(), 0.1);
    ASSERT_EQ(reader.next(), SerzEvent::Array);
    EXPECT_EQ(reader.arraySize(), 2);
    EXPECT_EQ(reader.arrayElement(1), -2.25);
    ASSERT_EQ(reader.next(), SerzEvent::Reference);
    EXPECT_EQ(reader.id(), 99u);
    ASSERT_EQ(reader.next(), SerzEvent::Nil);
    EXPECT_EQ(reader.depth(), 2);
    ASSERT_EQ(reader.next(), SerzEvent::Blob);
    EXPECT_TRUE(reader.blob() == QByteArrayView("\x00\x01\xFF", 3));
    ASSERT_EQ(reader.next(), SerzEvent::Close);
    EXPECT_EQ(reader.next(), SerzEvent::End);
    EXPECT_EQ(reader.next(), SerzEvent::End);
}

// Floats beyond the integer range (found by the fuzzer in the writer's arrays) clamp instead of
// taking an undefined cast; integer arrays keep values beyond a double's precision.
TEST(SerzReader, FloatsOutOfIntegerRangeClampAndIntegerArraysStayExact)
{
    SerzWriter w;
    w.open("r");
    const double floats[] = { 1.10867e+27, -1e30 };
    w.array("f", SerzType::Float32, floats);
    const qint64 integers[] = { qint64(0xFFFFFFFFFFFFFFFFull), 9007199254740993 };
    w.array("u", SerzType::UInt64, integers);
    w.value("big", 1e30, SerzType::Float64);
    w.value("small", -1e30, SerzType::Int64);
    w.close("r");
    const QByteArray data = w.finish();
    SerzReader reader(data, QStringLiteral("range.bin"));
    reader.next();
    ASSERT_EQ(reader.next(), SerzEvent::Array);
    EXPECT_EQ(reader.arrayElement(0), double(1.10867e+27f));
    EXPECT_EQ(reader.arrayElement(1), double(-1e30f));
    ASSERT_EQ(reader.next(), SerzEvent::Array);
    EXPECT_EQ(reader.arrayInteger(0), -1);
    EXPECT_EQ(reader.arrayInteger(1), 9007199254740993);
    ASSERT_EQ(reader.next(), SerzEvent::Value);
    EXPECT_EQ(reader.integer(), std::numeric_limits<qint64>::max());
    ASSERT_EQ(reader.next(), SerzEvent::Value);
    EXPECT_EQ(reader.integer(), std::numeric_limits<qint64>::min());
}

TEST(SerzReader, SkipElementConsumesItsMatchingClose)
{
    SerzWriter w;
    w.open("r");
    w.open("skip");
    w.open("skip"); // same name nested
    w.value("x", SerzType::Int32, 1);
    w.close("skip");
    w.close("skip");
    w.value("after", SerzType::Int32, 2);
    w.close("r");
    const QByteArray data = w.finish();
    SerzReader reader(data, QStringLiteral("skip.bin"));
    reader.next();
    ASSERT_EQ(reader.next(), SerzEvent::Open);
    reader.skipElement();
    ASSERT_EQ(reader.next(), SerzEvent::Value);
    EXPECT_EQ(reader.name(), "after");
    EXPECT_EQ(reader.depth(), 2);
}

// A skipped element adds texts to the table and fills history slots (more than the history holds,
// so it wraps inside): records after it refer to both, by number and by slot.
TEST(SerzReader, RecordsAfterASkippedElementReadTheTextsAndSlotsItFilled)
{
    SerzWriter w;
    w.open("r");
    w.open("skip");
    for (int i = 0; i < 300; ++i)
        w.text(valueName(i), "Szenerie " + std::to_string(i));
    w.open("inner", 7);
    w.value("v299", SerzType::Int32, 1);
    for (int i = 0; i < 3; ++i)
        w.text("Name", "Text " + std::to_string(i)); // repeats that add their texts
    w.close("inner");
    for (int i = 0; i < 100; ++i) // nested deeper than a skip holds its open elements itself
        w.open("tief");
    w.value("v299", SerzType::Int32, 3);
    for (int i = 0; i < 100; ++i)
        w.close("tief");
    w.close("skip");
    w.text("v0", "Szenerie 299"); // both texts from the table; the slot of "v0" was taken again
    w.text("v299", "Szenerie 0"); // a repeat of the slot filled last inside the skipped element
    w.text("Name", "Text 2");
    w.open("inner", 8);
    w.value("v299", SerzType::Int32, 2);
    w.close("inner");
    w.close("r");
    const QByteArray data = w.finish();

    SerzReader reader(data, QStringLiteral("skip.bin"));
    reader.next();
    ASSERT_EQ(reader.next(), SerzEvent::Open);
    reader.skipElement();
    EXPECT_EQ(reader.name(), "skip");
    EXPECT_EQ(reader.depth(), 2);
    const std::vector<std::string> rest = { "2 2 v0 cDeltaString=Szenerie 299", "2 2 v299 cDeltaString=Szenerie 0",
        "2 2 Name cDeltaString=Text 2", "0 2 inner #8", "2 3 v299 sInt32=2.000000", "1 2 inner", "1 1 r" };
    EXPECT_EQ(eventsFrom(reader), rest);
}

namespace {

struct Damage
{
    const char* what;
    QByteArray data;
    qsizetype offset;
    const char* reason;
};

QByteArray closedRoot(void (*body)(SerzWriter&))
{
    SerzWriter w;
    w.open("r");
    body(w);
    w.close("r");
    return w.finish();
}

std::vector<Damage> damages()
{
    const QByteArray openR = QByteArray("\xFF\x50", 2) + inlineString("r", 1) + u32(0); // children follow
    std::vector<Damage> list = {
        { "empty", {}, 0, "keine SERZ-Datei" },
        { "all zeros", QByteArray(64, '\0'), 0, "keine SERZ-Datei" },
        { "other version", QByteArray("SERZ\x00\x00\x02\x00", 8) + openR, 4, "unbekannte Version" },
        { "header only", header(), 8, "kein Wurzelelement" },
        { "string longer than the file", header() + QByteArray("\xFF\x50", 2) + inlineString("r", 1000), 10,
            "Text mit 1000 Zeichen, aber nur 1 Bytes übrig" },
        { "string ends inside a character", header() + QByteArray("\xFF\x50", 2) + inlineString("ab\xC3", 3), 10,
            "endet mitten in einem Text" },
        { "string index not in the table", header() + QByteArray("\xFF\x50\x05\x00", 4) + u32(0) + u32(0), 10,
            "Text Nr. 5 gibt es nicht" },
        { "repeat of an empty slot", header() + openR + u32(0) + QByteArray("\x07", 1), 25,
            "Platz 7, der noch leer ist" },
        { "unknown record kind", header() + openR + u32(1) + QByteArray("\xFF\x99", 2), 25,
            "unbekannte Eintragsart 0x99" },
        { "unknown value type",
            header() + openR + u32(1) + QByteArray("\xFF\x56", 2) + inlineString("v", 1) + inlineString("sInt128", 7),
            34, "unbekannter Werttyp \"sInt128\"" },
        { "close without open", header() + QByteArray("\xFF\x70", 2) + inlineString("r", 1), 8,
            "Ende eines Elements, das nicht offen ist" },
        { "close of another name", header() + openR + u32(0) + QByteArray("\xFF\x70", 2) + inlineString("q", 1), 25,
            "Ende von \"q\", offen ist \"r\" (Byte 8)" },
        { "fewer children than declared", header() + openR + u32(2) + QByteArray("\xFF\x4E\xFF\x70\x00\x00", 6), 27,
            "\"r\" gibt 2 Kinder an, hat aber 1" },
        { "more children than declared",
            header() + openR + u32(1) + QByteArray("\xFF\x50\x00\x00", 4) + u32(0) + u32(1)
                + QByteArray("\xFF\x4E\xFF\x70\x00\x00\x02", 7),
            43, "\"r\" hat mehr als die angegebenen 1 Kinder" },
        { "second root", closedRoot([](SerzWriter&) {}) + QByteArray("\x00", 1) + u32(0) + u32(0), 29,
            "mehr als ein Wurzelelement" },
        { "value after the root", closedRoot([](SerzWriter&) {}) + QByteArray("\xFF\x4E", 2), 29,
            "Eintrag nach dem Ende des Wurzelelements" },
        { "value before the root", header() + QByteArray("\xFF\x4E", 2), 8, "Eintrag vor dem Wurzelelement" },
        { "file ends inside the root", header() + openR + u32(0), 25, "bevor \"r\" (Byte 8) geschlossen ist" },
        { "file ends inside a value", closedRoot([](SerzWriter& w) { w.value("v", SerzType::Int64, 1); }).left(50), 46,
            "endet mitten in einem Wert" },
        { "file ends inside an array", closedRoot([](SerzWriter& w) {
             const double e[] = { 1, 2, 3, 4 };
             w.array("a", SerzType::Float32, e);
         }).left(64),
            49, "endet mitten in einer Liste" },
        { "blob larger than the file", header() + openR + u32(0) + QByteArray("\xFF\x42", 2) + u32(1000) + "abc", 31,
            "endet mitten in einem Datenblock" },
        { "record cut after its lead", header() + openR + u32(0) + QByteArray("\xFF", 1), 26,
            "endet mitten in einem Eintrag" },
        { "list of texts",
            header() + openR + u32(1) + QByteArray("\xFF\x41", 2) + inlineString("a", 1)
                + inlineString("cDeltaString", 12) + QByteArray("\x01\x00\x00", 3) + QByteArray("\xFF\x70\x00\x00", 4),
            25, "Liste aus Texten wird nicht unterstützt" },
        { "blob outside the root",
            header() + QByteArray("\xFF\x42", 2) + u32(2) + "ab" + openR + u32(0) + QByteArray("\xFF\x70\x00\x00", 4),
            8, "Datenblock außerhalb des Wurzelelements" },
    };
    QByteArray deep = header();
    for (int i = 0; i < SerzReader::maxDepth + 1; ++i)
        deep += (i == 0 ? openR : QByteArray("\xFF\x50\x00\x00", 4) + u32(0)) + u32(1);
    list.push_back({ "nesting too deep", deep, 8 + 17 + 12 * (SerzReader::maxDepth - 1), "tiefer als 512 Ebenen" });
    return list;
}

} // namespace

// Each kind of damage gives an error naming the file, the byte where it was found and the reason,
// also where the reader skips the elements.
TEST(SerzReader, DamageIsReportedWithFileOffsetAndReason)
{
    for (const bool skipping : { false, true })
        for (const Damage& damage : damages()) {
            SCOPED_TRACE(damage.what);
            SCOPED_TRACE(skipping ? "skipping every element" : "reading every record");
            try {
                SerzReader reader(damage.data, QStringLiteral("Kaputt.bin"));
                for (SerzEvent event = reader.next(); event != SerzEvent::End; event = reader.next()) {
                    if (skipping && event == SerzEvent::Open)
                        reader.skipElement();
                }
                ADD_FAILURE() << "no error";
            } catch (const SerzError& e) {
                EXPECT_EQ(e.offset(), damage.offset);
                EXPECT_TRUE(e.reason().contains(QString::fromUtf8(damage.reason))) << e.reason().toStdString();
                EXPECT_TRUE(e.message().startsWith(QStringLiteral("Kaputt.bin: Byte %1: ").arg(damage.offset)))
                    << e.message().toStdString();
            }
        }
}

// Every prefix of a real file is damage (never a crash, never a read past the end) except the
// whole file.
TEST(SerzReader, EveryTruncationOfARealFileIsAnError)
{
    const QByteArray data
        = readFile(QStringLiteral(FK_SAMPLES_DIR "/RobSkip__EVR-WIP-TS/Scenarios/"
                                                 "b14becdc-35a4-4538-b0db-a1123466fc88/Scenario.bin"));
    ASSERT_FALSE(data.isEmpty());
    for (qsizetype size = 0; size < data.size(); ++size) {
        const QByteArray cut(data.constData(), size); // a copy of its own, so a read past it is caught by tools
        bool failed = false;
        try {
            SerzReader reader(cut, QStringLiteral("cut.bin"));
            while (reader.next() != SerzEvent::End) { }
        } catch (const SerzError& e) {
            failed = e.offset() <= size;
        }
        ASSERT_TRUE(failed) << size;
    }
}

// Every byte of a real file damaged in turn, all bits and the lowest bit flipped: each reading, of
// every record or skipping the elements, ends in a result or in an error at a byte of the file.
TEST(SerzReader, EveryDamagedByteOfARealFileEndsInAResultOrAnError)
{
    const QByteArray data
        = readFile(QStringLiteral(FK_SAMPLES_DIR "/RobSkip__EVR-WIP-TS/Scenarios/"
                                                 "b14becdc-35a4-4538-b0db-a1123466fc88/Scenario.bin"));
    ASSERT_EQ(data.size(), 6471);
    int errors = 0;
    for (const char pattern : { '\xFF', '\x01' })
        for (qsizetype at = 0; at < data.size(); ++at) {
            // Skipping checks what reading checks: both end alike, in the same error at the same byte.
            std::string ends[2];
            for (const bool skipping : { false, true }) {
                QByteArray damaged(data.constData(), data.size()); // a copy of its own for the tools
                damaged[at] = char(damaged[at] ^ pattern);
                std::string& end = ends[skipping];
                try {
                    SerzReader reader(damaged, QStringLiteral("flip.bin"));
                    for (SerzEvent event = reader.next(); event != SerzEvent::End; event = reader.next()) {
                        if (skipping && event == SerzEvent::Open)
                            reader.skipElement();
                        // What a caller reads of a record stays inside the file too.
                        if (event == SerzEvent::Value && reader.type() == SerzType::String)
                            (void)reader.textAsQString();
                    }
                } catch (const SerzError& e) {
                    ++errors;
                    ASSERT_GE(e.offset(), 0) << "byte " << at;
                    ASSERT_LE(e.offset(), data.size()) << "byte " << at;
                    end = e.message().toStdString();
                }
            }
            ASSERT_EQ(ends[false], ends[true]) << "byte " << at;
        }
    // Most damage is found; a flipped bit inside a number or a text reads as another value.
    EXPECT_GT(errors, int(data.size()));
}
