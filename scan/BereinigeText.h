#pragma once

#include <QString>

// Cleans a name taken from a scenario's properties file: apostrophes become hyphens, double quotes
// and the written-out quote references go, and the UTF-8 byte pairs of "ü", "Ö" and "ß" (which
// arrive as two Windows-1252 characters) become the single letter. Nothing else is touched.
QString BereinigeText(const QString& text);
