#pragma once

#include <QString>

// The German labels the scan stores in place of the simulator's codes. Every comparison is exact
// and case-sensitive; a value no row matches comes back unchanged.

// Scenario class ("ScenarioClass"), whole-value match.
QString ErmittleAufgabenart(const QString& klasse);
// Season ("Season"), whole-value match.
QString ErmittleJahreszeit(const QString& jahreszeit);
// Weather blueprint path: the first of 61 ordered markers found anywhere in the path decides.
QString ErmittleWetter(const QString& wetterPfad);
// The whole "<LocoClass" line: the first of three markers found in it decides.
QString ErmittleLokKategorie(const QString& klassenZeile);
