/*
 * Stores the player's language choice under the key "Sprache" in an INI file in the program
 * folder, and installs the translators for the effective language. storedName gives the one
 * spelling used both to write a choice and to recognise it when reading. A single static Installed
 * record owns the installed translators and the last effective language, so each installLanguage
 * call first takes out what the previous call installed before adding anything new.
 */
#include "common/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>
#include <memory>

namespace {

const QString kKey = QStringLiteral("Sprache");

struct Installed
{
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
    Language language = Language::Deutsch;
};

Installed& installed()
{
    // Built on first use and kept for the whole run, so the translators stay alive while
    // installed.
    static Installed state;
    return state;
}

QString storedName(Language language)
{
    switch (language) {
    case Language::Deutsch:
        return QStringLiteral("Deutsch");
    case Language::English:
        return QStringLiteral("English");
    // Automatisch falls through to the final return, so every value has a stored name.
    case Language::Automatisch:
        break;
    }
    return QStringLiteral("Automatisch");
}

void removeTranslator(std::unique_ptr<QTranslator>& translator)
{
    if (translator) {
        QCoreApplication::removeTranslator(translator.get());
        // Taken out of the application before the object is destroyed.
        translator.reset();
    }
}

} // namespace

QString languageSettingsFile(const QString& programFolder)
{
    return programFolder + QStringLiteral("Fahrkontor.ini");
}

Language readLanguage(const QString& programFolder)
{
    const QSettings file(languageSettingsFile(programFolder), QSettings::IniFormat);
    const QString name = file.value(kKey).toString();
    // Only these two names are recognised; a missing value, "Automatisch" or any other text gives
    // Automatisch.
    for (Language language : { Language::Deutsch, Language::English }) {
        if (name == storedName(language))
            return language;
    }
    return Language::Automatisch;
}

bool writeLanguage(const QString& programFolder, Language language)
{
    QSettings file(languageSettingsFile(programFolder), QSettings::IniFormat);
    file.setValue(kKey, storedName(language));
    // Writes at once, so the status below reports this write.
    file.sync();
    return file.status() == QSettings::NoError;
}

Language effectiveLanguage(Language choice, const QLocale& system)
{
    if (choice != Language::Automatisch)
        return choice;
    return system.language() == QLocale::German ? Language::Deutsch : Language::English;
}

void installLanguage(QCoreApplication& application, Language language)
{
    Installed& state = installed();
    removeTranslator(state.program);
    removeTranslator(state.qt);
    // An Automatisch choice is resolved against QLocale::system(), so the stored language is never
    // Automatisch.
    state.language = effectiveLanguage(language);
    if (state.language == Language::Deutsch) {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // German installs no translator; the removals above have already dropped any English ones.
        return;
    }
    // An English system keeps its own conventions (US or British dates); any other gets British ones.
    const QLocale system = QLocale::system();
    QLocale::setDefault(
        system.language() == QLocale::English ? system : QLocale(QLocale::English, QLocale::UnitedKingdom));
    state.program = std::make_unique<QTranslator>();
    if (state.program->load(QStringLiteral(":/i18n/fahrkontor_en.qm")))
        application.installTranslator(state.program.get());
    else
        state.program.reset();
    state.qt = std::make_unique<QTranslator>();
    if (state.qt->load(QStringLiteral("qtbase_en"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(state.qt.get());
    else
        state.qt.reset();
}

Language installedLanguage()
{
    return installed().language;
}
