/*
 * Asks the player whether a file already at the destination may be replaced, remembering a "for
 * all" answer across calls on the same object. ask() compares the two files' sizes and
 * modification times. A remembered No is returned at once, and a remembered Yes only when the
 * incoming file is neither smaller nor older. Otherwise a dialog shows both files' sizes and
 * dates, adds a warning when the incoming file is smaller or older, and defaults to No.
 */
#include "content/ReplaceQuestion.h"

#include "common/Language.h"
#include "common/Stamps.h"
#include "content/FileStep.h"
#include "content/NativePathText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

namespace fs = std::filesystem;

namespace {

// Size and date of a file for the question.
QString sizeAndDate(const QFileInfo& info)
{
    const QDateTime modified = info.lastModified();
    // German keeps its own grouping and date; English takes the default locale's.
    if (installedLanguage() == Language::Deutsch) {
        return QCoreApplication::translate("FileOperations", "%1 Bytes, geändert am %2")
            .arg(QLocale(QLocale::German).toString(info.size()),
                modified.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    }
    return QCoreApplication::translate("FileOperations", "%1 Bytes, geändert am %2")
        .arg(QLocale().toString(info.size()),
            AnzeigeDatumOhneZeit(formatStamp(modified)) + QLatin1Char(' ')
                + modified.toString(QStringLiteral("HH:mm:ss")));
}

} // namespace

ReplaceQuestion::ReplaceQuestion(Dialogs& dialogs, bool forMany)
    : m_dialogs(dialogs)
    , m_forMany(forMany)
{
}

DialogAnswer ReplaceQuestion::ask(const fs::path& source, const fs::path& destination)
{
    // A remembered No is returned before either file is looked at.
    if (m_forAll == DialogAnswer::No)
        return DialogAnswer::No;
    const QFileInfo incoming(nativePathText(source));
    const QFileInfo present(nativePathText(destination));
    // Either test alone is enough: an incoming file of 900 bytes against a present one of 1000
    // counts even when it is newer.
    const bool smallerOrOlder = incoming.size() < present.size() || incoming.lastModified() < present.lastModified();
    // A remembered Yes covers only files that pass both tests; any other file falls through to the
    // question.
    if (m_forAll == DialogAnswer::Yes && !smallerOrOlder)
        return DialogAnswer::Yes;

    QString text = QCoreApplication::translate("FileOperations",
        "Die Datei \"%1\" ist im Ziel schon vorhanden.\r\n\r\nIm Ziel: %2\r\nNeu: %3\r\n\r\nSoll "
        "sie ersetzt werden?")
                       .arg(shownPath(destination), sizeAndDate(present), sizeAndDate(incoming));
    if (smallerOrOlder)
        text += QStringLiteral("\r\n\r\n")
            + QCoreApplication::translate("FileOperations",
                "Achtung: Die neue Datei ist kleiner oder älter als die im Ziel. Sie könnte eine "
                "abgebrochene Kopie oder eine alte Fassung sein.");
    // Once "Ja, alle" is given, a file asked for again is asked for alone.
    const bool offerForAll = m_forMany && !m_forAll;
    CaptionSet captions = CaptionSet::ersetzen();
    // No is the default button, so confirming without choosing keeps the present file.
    captions.defaultAnswer = DialogAnswer::No;
    const DialogAnswer answer = m_dialogs.FrageDialog(QCoreApplication::translate("FileOperations", "Datei ersetzen"),
        text, DialogKind::Confirmation, offerForAll ? DialogButtons::YesNoToAllCancel : DialogButtons::YesNoCancel,
        captions);
    // A ToAll answer is stored and returned as plain Yes or No, so callers never see YesToAll or
    // NoToAll.
    if (answer == DialogAnswer::YesToAll || answer == DialogAnswer::NoToAll) {
        m_forAll = answer == DialogAnswer::YesToAll ? DialogAnswer::Yes : DialogAnswer::No;
        return *m_forAll;
    }
    // A single Yes, No or Cancel is not remembered, so the next call asks again.
    return answer;
}
