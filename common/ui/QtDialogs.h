#pragma once

#include "common/Dialogs.h"

class QWidget;

// The dialog interface on the screen: Qt message boxes, file dialogs, detached processes and the
// system clipboard.
class QtDialogs : public Dialogs
{
public:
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
};
