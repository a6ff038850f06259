#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

// The language of the program's texts. The player's choice lies in a small settings file beside
// the databases; "Automatisch" follows the system: German on a German system, English elsewhere.
enum class Language { Automatisch, Deutsch, English };

// The settings file of the program in its data folder (a path text ending in a separator).
QString languageSettingsFile(const QString& programFolder);
// The stored choice; Automatisch when nothing (or nothing known) is stored.
Language readLanguage(const QString& programFolder);
// Stores the choice; false when the file could not be written.
bool writeLanguage(const QString& programFolder, Language language);

// The language the texts are shown in: the choice, or for Automatisch the system's.
Language effectiveLanguage(Language choice, const QLocale& system = QLocale::system());

// Shows the program's texts in the language from now on: German needs no translation (the texts
// are German), English loads the embedded translation and Qt's own. Also sets the default locale,
// so numbers and dates shown follow the language. Called before any window exists; calling it
// again replaces the earlier translation.
void installLanguage(QCoreApplication& application, Language language);
// The language last installed (effective, never Automatisch); German until one is installed.
Language installedLanguage();
