/*
 * Implements the screenless dialog interface. Every shown dialog passes through record(), which
 * tells the observer and then appends it to the shown list. Questions, file dialogs and modal
 * windows each take from the front of their own queue, and nothing here refills a queue, so
 * unused() reports what a test scripted but no code asked for. clear() empties the records, the
 * started programs and the clipboard, but keeps the queues, the observer and the unexpected
 * handler.
 */
#include "common/testing/ScriptedDialogs.h"

#include "common/AppTitle.h"

#include <QMetaObject>
#include <QObject>

QStringList ScriptedDialogs::texts() const
{
    QStringList texts;
    for (const ShownDialog& shown : m_shown)
        texts << shown.text;
    return texts;
}

void ScriptedDialogs::clear()
{
    m_shown.clear();
    m_started.clear();
    m_modalWindows.clear();
    m_unexpected.clear();
    m_clipboard.clear();
}

void ScriptedDialogs::record(ShownDialog shown)
{
    // The observer runs before the append, so while it runs shown() does not yet hold this dialog.
    if (m_observer)
        m_observer(shown);
    m_shown.append(std::move(shown));
}

QStringList ScriptedDialogs::unused() const
{
    // Indexed by the answer's numeric value, so the entries must stay in the order of
    // DialogAnswer's values.
    static const char* const names[] = { "Yes", "No", "Cancel", "YesToAll", "NoToAll" };
    QStringList unused;
    for (DialogAnswer answer : m_answers)
        unused << QStringLiteral("answer ") + QString::fromLatin1(names[int(answer)]);
    for (const QString& fileName : m_fileNames)
        unused << QStringLiteral("file name ") + fileName;
    if (!m_modalHandlers.isEmpty())
        unused << QString::number(m_modalHandlers.size()) + QStringLiteral(" window handler(s)");
    return unused;
}

DialogAnswer ScriptedDialogs::FrageDialog(
    const QString& title, const QString& text, DialogKind kind, DialogButtons buttons, const CaptionSet& captions)
{
    // YesNo gives "yes, no"; the to-all set gives "yes, yes to all, no, no to all, cancel"; any
    // other set gives "yes, no, cancel".
    QStringList captionList { captions.yes, captions.no };
    if (buttons == DialogButtons::YesNoToAllCancel)
        captionList = QStringList { captions.yes, captions.yesToAll, captions.no, captions.noToAll };
    if (buttons != DialogButtons::YesNo)
        captionList << captions.cancel;
    // Recorded before the answer is checked, so an unexpected question still appears in shown().
    record({ QStringLiteral("frage"), title, text, captionList, kind, buttons, captions.defaultAnswer });
    // Only the box with the two further buttons can answer for all.
    const bool fits = !m_answers.isEmpty()
        && (buttons == DialogButtons::YesNoToAllCancel
            || (m_answers.first() != DialogAnswer::YesToAll && m_answers.first() != DialogAnswer::NoToAll));
    if (!fits) {
        // With answers queued, unused().first() is the front answer, since unused() lists answers
        // first; e.g. a YesToAll scripted for a Yes/No box adds " (the scripted answer YesToAll is
        // no button of it)".
        const QString question = title + QStringLiteral(": ") + text
            + (m_answers.isEmpty() ? QString()
                                   : QStringLiteral(" (the scripted %1 is no button of it)").arg(unused().first()));
        m_unexpected << question;
        if (m_onUnexpected)
            m_onUnexpected(question);
        // The queued answer is not taken, so it stays listed by unused().
        return DialogAnswer::Cancel;
    }
    return m_answers.takeFirst();
}

void ScriptedDialogs::message(const QString& text)
{
    record({ QStringLiteral("message"), appTitle(), text, {}, {}, {} });
}

void ScriptedDialogs::warning(const QString& text)
{
    record({ QStringLiteral("warning"), {}, text, {}, {}, {} });
}

void ScriptedDialogs::information(const QString& text)
{
    record({ QStringLiteral("information"), {}, text, {}, {}, {} });
}

void ScriptedDialogs::error(const QString& text)
{
    record({ QStringLiteral("error"), {}, text, {}, {}, {} });
}

QString ScriptedDialogs::openFileName(const QString& filter, const QString&)
{
    record({ QStringLiteral("file"), {}, filter, {}, {}, {} });
    // An empty queue gives an empty name, which is what the real file dialog returns when
    // cancelled.
    return m_fileNames.isEmpty() ? QString() : m_fileNames.takeFirst();
}

void ScriptedDialogs::startProgram(const QString& program, const QStringList& arguments, const QString& workingFolder)
{
    // Only recorded; no process is started.
    m_started.append({ program, arguments, workingFolder });
}

void ScriptedDialogs::setClipboardText(const QString& text)
{
    m_clipboard = text;
}

void ScriptedDialogs::showModal(QObject& window)
{
    // The class name is recorded before any handler runs; without a queued handler the window is
    // not executed, so the call returns at once.
    m_modalWindows << QString::fromLatin1(window.metaObject()->className());
    if (!m_modalHandlers.isEmpty())
        m_modalHandlers.takeFirst()(window);
}
