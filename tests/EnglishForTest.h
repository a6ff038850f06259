#pragma once

#include "common/Language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <gtest/gtest.h>

// The program in English for one test, as the program itself switches: the translation embedded at
// build time, installed by installLanguage(). German (no translation) and the locale before it
// afterwards, as every other test expects.
class EnglishForTest
{
public:
    EnglishForTest()
    {
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/i18n/fahrkontor_en.qm"))) << "the translation is not embedded";
        installLanguage(*QCoreApplication::instance(), Language::English);
    }
    ~EnglishForTest()
    {
        installLanguage(*QCoreApplication::instance(), Language::Deutsch);
        QLocale::setDefault(m_locale);
    }
    EnglishForTest(const EnglishForTest&) = delete;
    EnglishForTest& operator=(const EnglishForTest&) = delete;

private:
    QLocale m_locale;
};
