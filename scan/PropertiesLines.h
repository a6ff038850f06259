#pragma once

#include <QByteArray>
#include <QString>

// The line passes over a scenario's properties file, done on its bytes in memory. Lines end with
// LF or CR LF; the line end is not part of the line. Markers are exact, case-sensitive substrings
// of one line, so searching the bytes finds the same lines a line reader would.

// Whether a line holds "RailFan", "Railfan" or "railfan".
bool istRailfanAufgabe(const QByteArray& bytes);

// Offset of the first player-driver marker ("<PlayerDriver d:type="bool">1</PlayerDriver>"), or -1.
qsizetype spielerFahrerPosition(const QByteArray& bytes);

// The eight marked lines of the player-loco search, each decoded one byte per character
// (Windows-1252). A line the file does not have before its end is empty.
struct SpielerLokZeilen
{
    QString english1, german1, provider, produkt, english2, german2, lokKlasse, dateiPfad;
};

// Reads the marked lines from the window that starts 54 lines above the first player-driver line
// (at line 1 when that line is among the first 55). All lines are empty without a player driver.
SpielerLokZeilen leseSpielerLokZeilen(const QByteArray& bytes);
// The same, for a caller that has found the player-driver marker already (spielerFahrerPosition).
SpielerLokZeilen leseSpielerLokZeilen(const QByteArray& bytes, qsizetype spielerFahrer);
