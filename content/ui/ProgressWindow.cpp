#include "content/ui/ProgressWindow.h"

#include "ui_ProgressWindow.h"

#include <QCoreApplication>
#include <QPushButton>
#include <chrono>

namespace {

qint64 steadyMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

ProgressWindow::ProgressWindow(QWidget* parent, int showAfterMs, Clock clock)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::ProgressWindow>())
    , m_clock(clock ? std::move(clock) : Clock(steadyMilliseconds))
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
    m_started = m_clock();
    m_eventsHandled = m_started;
}

bool ProgressWindow::step(const QString& entry)
{
    // Events are handled a few dozen times a second, not for each of thousands of small entries,
    // and only once the window is up: being modal, it keeps clicks from starting other work while
    // the files are half moved.
    const qint64 now = m_clock();
    if (now - m_eventsHandled >= 30) {
        if (!isVisible() && now - m_started >= m_showAfterMs)
            show();
        if (isVisible()) {
            m_ui->entryLabel->setText(entry);
            QCoreApplication::processEvents();
        }
        m_eventsHandled = now;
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
