#pragma once

#include "common/Dialogs.h"

#include <QList>
#include <functional>
#include <optional>

// What was shown through the dialog interface, in order.
struct ShownDialog
{
    QString kind; // "frage", "message", "warning", "information", "error", "file"
    QString title;
    QString text;
    QStringList buttons; // captions of the question's buttons
    // Only for a question: its icon kind and its set of buttons.
    std::optional<DialogKind> questionKind;
    std::optional<DialogButtons> buttonSet;
    // Only for a question: the answer its default button gives.
    std::optional<DialogAnswer> defaultAnswer = {};
};

struct StartedProgram
{
    QString program;
    QStringList arguments;
    QString workingFolder;
};

// A dialog interface without a screen: questions are answered from a queue, file dialogs from a
// second one, and modal windows are handed to queued handlers (or closed at once). Everything shown
// is recorded. A question nobody scripted, or whose buttons cannot give the scripted answer ("Ja,
// alle" to a Ja/Nein question), is recorded as unexpected, told to the handler of setOnUnexpected()
// at once (the tests fail there) and answered Cancel, as closing the box would; the scripted answer
// stays unused. What was scripted but never asked for is listed by unused(), so that a test that
// scripts "Ja" fails when nothing asked. Used by the tests and by the command-line tools.
class ScriptedDialogs : public Dialogs
{
public:
    using ModalHandler = std::function<void(QObject&)>;

    void answer(DialogAnswer answer) { m_answers.append(answer); }
    void nextFileName(const QString& fileName) { m_fileNames.append(fileName); }
    void onNextModal(ModalHandler handler) { m_modalHandlers.append(std::move(handler)); }
    // Called for everything shown, as it is shown (the tools print it).
    void setObserver(std::function<void(const ShownDialog&)> observer) { m_observer = std::move(observer); }
    // Called with the title and text of each question no scripted answer fits, as it is asked.
    void setOnUnexpected(std::function<void(const QString&)> handler) { m_onUnexpected = std::move(handler); }

    const QList<ShownDialog>& shown() const { return m_shown; }
    QStringList texts() const;
    const QList<StartedProgram>& started() const { return m_started; }
    const QString& clipboard() const { return m_clipboard; }
    // Class names of the windows shown modally, in order.
    const QStringList& modalWindows() const { return m_modalWindows; }
    const QStringList& unexpected() const { return m_unexpected; }
    // The scripted answers, file names and window handlers that nothing has taken yet.
    QStringList unused() const;
    void clear();

    DialogAnswer FrageDialog(const QString& title, const QString& text, DialogKind kind, DialogButtons buttons,
        const CaptionSet& captions) override;
    void message(const QString& text) override;
    void warning(const QString& text) override;
    void information(const QString& text) override;
    void error(const QString& text) override;
    QString openFileName(const QString& filter, const QString& startFolder) override;
    void startProgram(const QString& program, const QStringList& arguments, const QString& workingFolder) override;
    void setClipboardText(const QString& text) override;
    void showModal(QObject& window) override;

private:
    void record(ShownDialog shown);

    QList<DialogAnswer> m_answers;
    QStringList m_fileNames;
    QList<ModalHandler> m_modalHandlers;
    std::function<void(const ShownDialog&)> m_observer;
    std::function<void(const QString&)> m_onUnexpected;
    QList<ShownDialog> m_shown;
    QList<StartedProgram> m_started;
    QString m_clipboard;
    QStringList m_modalWindows;
    QStringList m_unexpected;
};
