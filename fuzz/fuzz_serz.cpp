// A ".bin" file of the simulator, read the way the program reads it: stepped through to its end and
// converted to XML. Whatever the bytes, the reader must answer with events or one SerzError naming
// an offset inside the file, never crash, read past the buffer or recurse. A file that reads
// without error must come out of the writer with the same events.
#include "content/serz/SerzReader.h"
#include "content/serz/SerzWriter.h"
#include "content/serz/SerzXml.h"
#include "fuzz/QuietQt.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

void check(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "fuzz_serz: %s\n", what);
        std::abort();
    }
}

// The events of a file, re-encoded on the way; empty data when it is damaged.
struct Reading
{
    std::string events;
    QByteArray reencoded;
    bool damaged = false;
};

Reading readAll(QByteArrayView data)
{
    Reading result;
    SerzWriter writer;
    try {
        SerzReader reader(data, QStringLiteral("fuzz.bin"));
        reader.reportMarkers(true);
        int depth = 0;
        for (SerzEvent e; (e = reader.next()) != SerzEvent::End;) {
            check(reader.offset() >= 8 && reader.offset() < data.size(), "offset inside the file");
            check(reader.depth() >= 1 && reader.depth() <= SerzReader::maxDepth + 1, "depth within the limit");
            result.events += std::to_string(int(e));
            result.events += ' ';
            result.events.append(reader.name());
            switch (e) {
            case SerzEvent::Open:
                check(reader.depth() == ++depth, "open one level deeper");
                writer.open(reader.name(), reader.id(), reader.childCount());
                result.events += ' ' + std::to_string(reader.id()) + ' ' + std::to_string(reader.childCount());
                break;
            case SerzEvent::Close:
                check(reader.depth() == depth--, "close at the level of its open");
                writer.close(reader.name());
                break;
            case SerzEvent::Value:
                check(reader.depth() == depth + 1, "value inside its element");
                if (reader.type() == SerzType::String) {
                    writer.text(reader.name(), reader.text());
                    result.events.append(reader.text());
                    (void)reader.textAsQString();
                } else if (serzTypeIsFloat(reader.type())) {
                    writer.value(reader.name(), reader.number(), reader.type());
                    const double n = reader.number();
                    result.events.append(reinterpret_cast<const char*>(&n), sizeof n);
                } else {
                    writer.value(reader.name(), reader.type(), reader.integer());
                    result.events += std::to_string(reader.integer());
                }
                break;
            case SerzEvent::Array:
                if (serzTypeIsFloat(reader.type())) {
                    std::vector<double> elements;
                    for (int i = 0; i < reader.arraySize(); ++i)
                        elements.push_back(reader.arrayElement(i));
                    writer.array(reader.name(), reader.type(), elements);
                    result.events.append(
                        reinterpret_cast<const char*>(elements.data()), elements.size() * sizeof(double));
                } else {
                    std::vector<qint64> elements;
                    for (int i = 0; i < reader.arraySize(); ++i)
                        elements.push_back(reader.arrayInteger(i));
                    writer.array(reader.name(), reader.type(), elements);
                    result.events.append(
                        reinterpret_cast<const char*>(elements.data()), elements.size() * sizeof(qint64));
                }
                break;
            case SerzEvent::Reference:
                writer.reference(reader.name(), reader.id());
                result.events += std::to_string(reader.id());
                break;
            case SerzEvent::Nil:
                writer.nil();
                break;
            case SerzEvent::Blob:
                check(reader.blob().data() >= data.data()
                        && reader.blob().data() + reader.blob().size() <= data.data() + data.size(),
                    "blob inside the file");
                writer.blob(reader.blob());
                result.events.append(reader.blob().data(), size_t(reader.blob().size()));
                break;
            case SerzEvent::Marker:
                writer.unknownMarker(reader.marker());
                result.events += std::to_string(reader.marker());
                break;
            case SerzEvent::End:
                break;
            }
            result.events += '\n';
        }
        check(depth == 0, "every element closed at the end");
    } catch (const SerzError& e) {
        check(e.offset() >= 0 && e.offset() <= data.size(), "error offset inside the file");
        result.damaged = true;
        return result;
    }
    result.reencoded = writer.finish();
    return result;
}

// The outcome of reading the file to its end while skipping the elements at one depth: what the
// caller of skipElement relies on is that skipped records are checked as read ones are.
struct Outcome
{
    bool damaged = false;
    qsizetype offset = -1;
    QString reason;
    bool operator==(const Outcome&) const = default;
};

Outcome readSkipping(QByteArrayView data, int skippedDepth)
{
    Outcome outcome;
    try {
        SerzReader reader(data, QStringLiteral("fuzz.bin"));
        for (SerzEvent e; (e = reader.next()) != SerzEvent::End;) {
            if (e == SerzEvent::Open && reader.depth() == skippedDepth) {
                const int depth = reader.depth();
                reader.skipElement();
                check(reader.depth() == depth, "a skip ends at the close of its element");
            }
        }
    } catch (const SerzError& e) {
        outcome.damaged = true;
        outcome.offset = e.offset();
        outcome.reason = e.reason();
    }
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = (silenceQtWarnings(), true);
    (void)quiet;
    // A copy of exactly the input's size, so that AddressSanitizer catches a read past its end.
    std::unique_ptr<char[]> copy(new char[size ? size : 1]);
    std::memcpy(copy.get(), data, size);
    const QByteArrayView bytes(copy.get(), qsizetype(size));

    const Reading first = readAll(bytes);
    const Outcome plain = readSkipping(bytes, 0);
    check(plain.damaged == first.damaged, "reading with and without events finds the same damage");
    for (const int depth : { 1, 2, 3 })
        check(readSkipping(bytes, depth) == plain, "skipped elements are checked as read ones are");

    QByteArray xml;
    bool converted = true;
    try {
        xml = serzToXml(bytes, QStringLiteral("fuzz.bin"));
    } catch (const SerzError&) {
        converted = false;
    }
    check(converted == !first.damaged, "the converter fails exactly on damaged files");
    if (first.damaged)
        return 0;

    // Written again, the file reads as the same events.
    const Reading second = readAll(first.reencoded);
    check(!second.damaged, "the writer's file reads");
    check(second.events == first.events, "the writer's file has the same events");

    // Names are written as they are stored, so only the frame of the text is certain.
    check(
        xml.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n") && xml.endsWith('\n'), "the XML has its frame");
    return 0;
}
