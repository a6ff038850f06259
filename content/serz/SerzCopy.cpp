#include "content/serz/SerzCopy.h"

#include "content/serz/SerzWriter.h"

#include <vector>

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
        if (reader.type() == SerzType::String)
            writer.text(reader.name(), reader.text());
        else if (serzTypeIsFloat(reader.type()))
            writer.value(reader.name(), reader.number(), reader.type());
        else
            writer.value(reader.name(), reader.type(), reader.integer());
        break;
    case SerzEvent::Array:
        if (serzTypeIsFloat(reader.type())) {
            std::vector<double> elements(std::size_t(reader.arraySize()));
            for (int i = 0; i < reader.arraySize(); ++i)
                elements[std::size_t(i)] = reader.arrayElement(i);
            writer.array(reader.name(), reader.type(), elements);
        } else {
            std::vector<qint64> elements(std::size_t(reader.arraySize()));
            for (int i = 0; i < reader.arraySize(); ++i)
                elements[std::size_t(i)] = reader.arrayInteger(i);
            writer.array(reader.name(), reader.type(), elements);
        }
        break;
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
    case SerzEvent::End:
        break;
    }
}
