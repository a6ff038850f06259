/*
 * Implements the dialog interface with real Qt widgets: message and question boxes over the active
 * window, the file dialog, detached processes, the system clipboard and exec() for modal dialogs.
 * The box, file and modal calls block until the window is closed. Texts pass through displayText()
 * so that CR LF line breaks show as breaks.
 */
#include "common/ui/QtDialogs.h"

#include "common/AppTitle.h"
#include "common/ui/DisplayText.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>

#include <QCoreApplication>

namespace {

QWidget* activeWindow()
{
    // May be null; the boxes then have no parent window.
    return QApplication::activeWindow();
}

void showBox(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, displayText(text), QMessageBox::Ok, activeWindow());
    box.exec();
}

// "exe files (*.exe)|*.exe" becomes "exe files (*.exe)".
QString qtFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Even-numbered parts are descriptions: "A|*.a|B|*.b" gives "A;;B"; a filter without "|" has
    // one part, so it is returned as it came.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i];
    return filters.isEmpty() ? filter : filters.join(QStringLiteral(";;"));
}

// A question box: Esc presses Cancel, or No when there is no Cancel button, while the frame's
// close box always answers Cancel (QMessageBox would treat it like Esc).
class FrageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;
    bool closedByFrame() const { return m_closedByFrame; }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        m_closedByFrame = true;
        event->accept();
        // Ends exec() at once; the flag makes FrageDialog ignore which button was clicked.
        QDialog::done(QMessageBox::Cancel);
    }

private:
    bool m_closedByFrame = false;
};

} // namespace

DialogAnswer QtDialogs::FrageDialog(
    const QString& title, const QString& text, DialogKind kind, DialogButtons buttons, const CaptionSet& captions)
{
    FrageBox box(kind == DialogKind::Warning ? QMessageBox::Warning : QMessageBox::Question, title, displayText(text),
        QMessageBox::NoButton, activeWindow());
    const bool toAll = buttons == DialogButtons::YesNoToAllCancel;
    // Buttons are added in the same order as ScriptedDialogs lists their captions; the style
    // places them by role.
    QPushButton* yes = box.addButton(captions.yes, QMessageBox::YesRole);
    QPushButton* yesToAll = toAll ? box.addButton(captions.yesToAll, QMessageBox::YesRole) : nullptr;
    QPushButton* no = box.addButton(captions.no, QMessageBox::NoRole);
    QPushButton* noToAll = toAll ? box.addButton(captions.noToAll, QMessageBox::NoRole) : nullptr;
    QPushButton* cancel = nullptr;
    if (buttons != DialogButtons::YesNo)
        cancel = box.addButton(captions.cancel, QMessageBox::RejectRole);
    // A default of YesToAll or NoToAll, or Cancel without a Cancel button, falls back to Yes.
    QPushButton* defaultButton = yes;
    if (captions.defaultAnswer == DialogAnswer::No)
        defaultButton = no;
    else if (captions.defaultAnswer == DialogAnswer::Cancel && cancel)
        defaultButton = cancel;
    box.setDefaultButton(defaultButton);
    box.setEscapeButton(cancel ? cancel : no);
    box.exec();
    // Checked first, because after a frame close clickedButton() does not tell the answer.
    if (box.closedByFrame())
        return DialogAnswer::Cancel;
    if (box.clickedButton() == yes)
        return DialogAnswer::Yes;
    if (box.clickedButton() == no)
        return DialogAnswer::No;
    if (yesToAll && box.clickedButton() == yesToAll)
        return DialogAnswer::YesToAll;
    if (noToAll && box.clickedButton() == noToAll)
        return DialogAnswer::NoToAll;
    // The Cancel button, and anything else, answers Cancel.
    return DialogAnswer::Cancel;
}

void QtDialogs::message(const QString& text)
{
    showBox(QMessageBox::NoIcon, appTitle(), text);
}

void QtDialogs::warning(const QString& text)
{
    // Translated in the "QtDialogs" context.
    showBox(QMessageBox::Warning, QCoreApplication::translate("QtDialogs", "Warnung"), text);
}

void QtDialogs::information(const QString& text)
{
    showBox(QMessageBox::Information, QCoreApplication::translate("QtDialogs", "Information"), text);
}

void QtDialogs::error(const QString& text)
{
    showBox(QMessageBox::Critical, QCoreApplication::translate("QtDialogs", "Fehler"), text);
}

QString QtDialogs::openFileName(const QString& filter, const QString& startFolder)
{
    // No caption is given, so the platform's default title shows; a cancelled dialog returns an
    // empty string.
    return QFileDialog::getOpenFileName(activeWindow(), QString(), startFolder, qtFilter(filter));
}

void QtDialogs::startProgram(const QString& program, const QStringList& arguments, const QString& workingFolder)
{
    // Started detached, so the program outlives this call and is not waited for.
    QProcess::startDetached(program, arguments, workingFolder);
}

void QtDialogs::setClipboardText(const QString& text)
{
    QApplication::clipboard()->setText(text);
}

void QtDialogs::showModal(QObject& window)
{
    // Only dialogs are executed; any other object returns at once unshown.
    if (auto* dialog = qobject_cast<QDialog*>(&window))
        dialog->exec();
}
