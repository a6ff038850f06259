/*
 * Copies one record of a SerzReader to a SerzWriter. It maps each event onto the matching writer
 * call and takes the name and the payload from the reader's current state. It must therefore be
 * called right after next() returned that event, before the reader moves on.
 */
#include "content/serz/SerzCopy.h"

#include "content/serz/SerzWriter.h"

#include <array>
#include <span>

void copyRecord(SerzEvent event, const SerzReader& reader, SerzWriter& writer)
{
    switch (event) {
    case SerzEvent::Open:
        writer.open(reader.name(), reader.id(), reader.childCount());
        break;
    case SerzEvent::Close:
        writer.close(reader.name());
        break;
    case SerzEvent::Value:
        // Strings pass their raw bytes through text(). Float types go through number() and all
        // others through integer(), each with its type, so the writer encodes the original width.
        if (reader.type() == SerzType::String)
            writer.text(reader.name(), reader.text());
        else if (serzTypeIsFloat(reader.type()))
            writer.value(reader.name(), reader.number(), reader.type());
        else
            writer.value(reader.name(), reader.type(), reader.integer());
        break;
    case SerzEvent::Array: {
        // At most 255 elements (the count is one byte): room on the stack, no allocation per array.
        const std::size_t size = std::size_t(reader.arraySize());
        if (serzTypeIsFloat(reader.type())) {
            // Only the first size elements are filled, and only they are handed on through the
            // span.
            std::array<double, 255> elements;
            for (std::size_t i = 0; i < size; ++i)
                elements[i] = reader.arrayElement(int(i));
            writer.array(reader.name(), reader.type(), std::span<const double>(elements.data(), size));
        } else {
            std::array<qint64, 255> elements;
            for (std::size_t i = 0; i < size; ++i)
                elements[i] = reader.arrayInteger(int(i));
            writer.array(reader.name(), reader.type(), std::span<const qint64>(elements.data(), size));
        }
        break;
    }
    case SerzEvent::Reference:
        writer.reference(reader.name(), reader.id());
        break;
    case SerzEvent::Nil:
        writer.nil();
        break;
    case SerzEvent::Blob:
        writer.blob(reader.blob());
        break;
    case SerzEvent::Marker:
        writer.unknownMarker(reader.marker());
        break;
    // The end of the file is no record: nothing to write.
    case SerzEvent::End:
        break;
    }
}
