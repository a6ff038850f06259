#pragma once

#include "content/serz/SerzReader.h"

class SerzWriter;

// Record editing: a caller reads a ".bin" file with a SerzReader (markers reported) and writes each
// record it keeps to a SerzWriter, changing or replacing the few it means to. Copying every record
// gives the file back byte for byte, since both sides encode as the simulator does; so whatever a
// caller does not touch stays exactly as it was.

// Writes the reader's current record (`event`, as next() returned it) to the writer as it is, an
// Open with the number of children it declares (a caller that drops or adds children opens that
// element itself with SerzWriter::countChildren). End writes nothing.
void copyRecord(SerzEvent event, const SerzReader& reader, SerzWriter& writer);
