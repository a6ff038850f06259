#pragma once

#include <QColor>
#include <QString>

// The program's colours. Forms name them (the "farbe" of a coloured button or box), code uses the
// constants; both read this one table.
namespace farben {
inline const QColor hintergrund { 0xE6, 0xEC, 0xF2 };
inline const QColor titelOben { 0xFA, 0xFC, 0xFE };
inline const QColor titelUnten { 0xC4, 0xD4, 0xE8 };
inline const QColor dunkelblau { 0x1E, 0x3C, 0x6E };
inline const QColor pfadband { 0xD3, 0xDF, 0xEC };
inline const QColor fahrplan { 0xDC, 0xEE, 0xD6 };
inline const QColor fahrplanKnopf { 0x3E, 0x8E, 0x4E };
inline const QColor abgeschlossen { 0xF3, 0xE4, 0xCC };
inline const QColor abgeschlossenKnopf { 0xB8, 0x74, 0x1E };
inline const QColor neu { 0xD8, 0xE6, 0xF7 };
inline const QColor neuKnopf { 0x2F, 0x6C, 0xB5 };
inline const QColor vormerkung { 0xF2, 0xDB, 0xE3 };
inline const QColor vormerkungKnopf { 0xA8, 0x3D, 0x68 };
inline const QColor lokschuppen { 0xEA, 0xE0, 0xCB };
inline const QColor lokschuppenKnopf { 0x7A, 0x52, 0x2E };
inline const QColor mittelband { 0xCC, 0xDA, 0xEA };
inline const QColor hauptKnopf { 0x1E, 0x4E, 0x8C };
inline const QColor aktualisierenKnopf { 0xD2, 0x6A, 0x12 };
inline const QColor backup { 0xE2, 0xE8, 0xD8 };
inline const QColor backupKnopf { 0x55, 0x6B, 0x2F };
inline const QColor neutralKnopf { 0x5A, 0x67, 0x78 };
inline const QColor gefahrKnopf { 0xA8, 0x2E, 0x2E };
inline const QColor fussband { 0x28, 0x3C, 0x58 };

// The colour of the given name ("fahrplanKnopf"); an invalid colour for a name not in the table.
QColor namens(const QString& name);
} // namespace farben
