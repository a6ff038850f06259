#pragma once

#include <QString>
#include <QStringList>

class QObject;

// YesToAll and NoToAll only come from questions with the YesNoToAllCancel buttons.
enum class DialogAnswer { Yes, No, Cancel, YesToAll, NoToAll };
enum class DialogKind { Warning, Confirmation };
// YesNoToAllCancel: Yes, Yes to all, No, No to all, Cancel (for a question asked once per file of
// a large operation).
enum class DialogButtons { YesNo, YesNoCancel, YesNoToAllCancel };

// The captions a window gives the Yes, No and Cancel buttons of its questions.
struct CaptionSet
{
    QString yes;
    QString no;
    QString cancel;
    QString yesToAll = {};
    QString noToAll = {};
    // The button Enter presses. A question whose "Ja" could cost the player a file (a replace)
    // makes "Nein" its default.
    DialogAnswer defaultAnswer = DialogAnswer::Yes;

    static CaptionSet jaNein(); // "Ja", "Nein", "Abbrechen"
    static CaptionSet update(); // the update's first question: "Update", "Neu", "Abbrechen"
    static CaptionSet konfig(); // "Na gut", "Scheiß Drauf", "Abbrechen"
    static CaptionSet routen(); // "Hinzufügen", "Abbrechen", "Abbrechen"
    static CaptionSet ersetzen(); // "Ja", "Nein", "Abbrechen", "Ja, alle", "Nein, alle"
};

// Every question, message box, file dialog, program start, clipboard write and modal window of the
// program goes through this interface, so that tests can answer the questions and check each text
// that was shown.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // A question; returns the button pressed. Closing the box returns Cancel.
    virtual DialogAnswer FrageDialog(
        const QString& title, const QString& text, DialogKind kind, DialogButtons buttons, const CaptionSet& captions)
        = 0;
    // A plain message box captioned with the application title.
    virtual void message(const QString& text) = 0;
    virtual void warning(const QString& text) = 0;
    virtual void information(const QString& text) = 0;
    // The standard error box for an error that ended an action.
    virtual void error(const QString& text) = 0;
    // The file-open dialog; an empty text when the user cancelled. The filter is in the form
    // "exe files (*.exe)|*.exe".
    virtual QString openFileName(const QString& filter, const QString& startFolder) = 0;
    // Starts a program with an argument list (never through a shell) in a working folder.
    virtual void startProgram(const QString& program, const QStringList& arguments, const QString& workingFolder) = 0;
    virtual void setClipboardText(const QString& text) = 0;
    // Shows a window modally and returns when it is closed.
    virtual void showModal(QObject& window) = 0;
};

// Runs an action; an error it raises ends it with the standard error box. Returns whether it ran
// to its end.
template <typename Action> bool guarded(Dialogs& dialogs, Action&& action)
{
    try {
        action();
        return true;
    } catch (const std::exception& e) {
        dialogs.error(QString::fromStdString(e.what()));
        return false;
    }
}
