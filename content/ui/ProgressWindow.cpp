#include "content/ui/ProgressWindow.h"

#include "ui_ProgressWindow.h"

#include <QCoreApplication>
#include <QPushButton>

ProgressWindow::ProgressWindow(QWidget* parent, int showAfterMs)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::ProgressWindow>())
    , m_showAfterMs(showAfterMs)
{
    m_ui->setupUi(this);
    setWindowModality(Qt::ApplicationModal);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &ProgressWindow::reject);
}

ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::begin(const QString& title)
{
    setWindowTitle(title);
    m_ui->entryLabel->clear();
    m_cancelled = false;
    m_started.start();
    m_sinceEvents.start();
}

bool ProgressWindow::step(const QString& entry)
{
    // Events are handled a few dozen times a second, not for each of thousands of small entries,
    // and only once the window is up: being modal, it keeps clicks from starting other work while
    // the files are half moved.
    if (m_sinceEvents.elapsed() >= 30) {
        if (!isVisible() && m_started.elapsed() >= m_showAfterMs)
            show();
        if (isVisible()) {
            m_ui->entryLabel->setText(entry);
            QCoreApplication::processEvents();
        }
        m_sinceEvents.restart();
    }
    return !m_cancelled;
}

void ProgressWindow::end()
{
    hide();
}

void ProgressWindow::reject()
{
    m_cancelled = true;
}
