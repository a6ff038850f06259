#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// The text between the first ">" and the first "</" of a line; empty when that span is empty or
// negative (no "</", or "</" before the first ">").
QString ZeilenWert(const QString& zeile);
// Length of that span (may be zero or negative).
qsizetype ZeilenWertLaenge(const QString& zeile);

// The player's locomotive and start point, as stored by the scan.
struct SpielerLok
{
    QString lok; // display name, or "Keine Lok ausgewählt"
    QString startpunkt;
    QString provider;
    QString produkt;
    QString kategorie;
    QString lokoHtml; // "\Assets\" + file path + "\LocoInformation"
};

// The values of the marked lines below the first player-driver line of the file's bytes.
SpielerLok leseSpielerLok(const QByteArray& bytes);
// The same, with the offset of the first player-driver marker found already.
SpielerLok leseSpielerLok(const QByteArray& bytes, qsizetype spielerFahrer);

// The asset folder of the loco's provider, as a path text below the simulator folder.
QString ProviderOrdner(const QString& rwVerzeichnis, const SpielerLok& lok);
// The error-log line in the program's folder for a loco whose provider folder is missing.
void MeldeFehlendenProvider(const QString& programFolder, const QString& providerOrdner);

// The player loco of a scenario, or nothing when the asset folder of its provider is missing: then
// the scenario is not recorded, and the error-log line in the program's folder says why.
// providerFolderExists answers for a path text below the simulator folder.
std::optional<SpielerLok> ErmittleSpielerLok(const QByteArray& bytes, const QString& rwVerzeichnis,
    const QString& programFolder, const std::function<bool(const QString&)>& providerFolderExists);
