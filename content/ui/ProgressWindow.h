#pragma once

#include "content/FileProgress.h"

#include <QDialog>
#include <functional>
#include <memory>

namespace Ui {
class ProgressWindow;
}

// The progress window of long file work: the entry being worked on and a cancel button. It appears
// only when the work lasts longer than a moment, and keeps the program responsive by handling the
// pending events between entries.
class ProgressWindow : public QDialog, public FileProgress
{
    Q_OBJECT

public:
    // Milliseconds on a steady clock; tests hand in a clock of their own to pass the waits.
    using Clock = std::function<qint64()>;

    explicit ProgressWindow(QWidget* parent = nullptr, int showAfterMs = 400, Clock clock = {});
    ~ProgressWindow() override;

    void begin(const QString& title) override;
    bool step(const QString& entry) override;
    void end() override;

    bool cancelled() const { return m_cancelled; }

protected:
    void reject() override; // Escape and the window's close button cancel too

private:
    std::unique_ptr<Ui::ProgressWindow> m_ui;
    Clock m_clock;
    qint64 m_started = 0;
    qint64 m_eventsHandled = 0;
    int m_showAfterMs;
    bool m_cancelled = false;
};
