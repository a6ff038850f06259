/*
 * Main window of the program: statistics labels, an idle and a busy picture, and buttons to the
 * other windows. starte must run first. It checks for the SQLite library, opens the databases,
 * loads the settings into the shared context and then fills the labels. Handlers run under
 * guarded, and navigiere refreshes the statistics after a sub-window closes. The configuration
 * dialog is created on first use as a child and reused after that. AktualisierenClick hands the
 * window itself to the update run, and the methods at the end switch between the idle and busy
 * views and show progress.
 */
#include "app/ui/TFrmMain.h"
#include "ui_TFrmMain.h"

#include "locos/ui/TFrmLokschuppen.h"
#include "routes/ui/TFrmRouten.h"
#include "scenarios/ui/TFrmAbgeschlossene.h"
#include "scenarios/ui/TFrmAufgaben.h"
#include "scenarios/ui/TFrmFahrplan.h"
#include "scenarios/ui/TFrmMakeUndelete.h"
#include "scenarios/ui/TFrmVormerkungen.h"
#include "scenarios/ui/TFrmWasNeu.h"

#include "app/FirstStart.h"
#include "app/Navigation.h"
#include "app/Relocation.h"
#include "app/Startup.h"
#include "app/Statistik.h"
#include "app/ui/Hauptbilder.h"
#include "app/ui/TFrmKonfig.h"
#include "common/AppTitle.h"
#include "common/Dialogs.h"
#include "common/ui/DialogRahmen.h"
#include "common/ui/DisplayText.h"
#include "content/FileOperations.h"
#include "content/SteamStart.h"
#include "content/ui/ProgressWindow.h"
#include "store/Backup.h"
#include "store/Settings.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QThread>

TFrmMain::TFrmMain(AppContext& context, QWidget* parent)
    : QDialog(parent)
    , m_context(context)
    , m_ui(std::make_unique<Ui::TFrmMain>())
{
    m_ui->setupUi(this);
    // A dialog frame without title-bar buttons: the program is ended with "Beenden".
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setzeHintergrund(*this, QString());
    // Both pictures are drawn once at the label sizes set by setupUi.
    m_ui->Image6->setPixmap(ruhebild(m_ui->Image6->size()));
    m_ui->Image2->setPixmap(arbeitsbild(m_ui->Image2->size()));
    // A click in the path field opens the configuration, handled in eventFilter.
    m_ui->Edit1->installEventFilter(this);
    // Esc would reject the dialog and end the program; only "Beenden" does that.
    ignoriereEsc(*this);
    verbindeKnoepfe();

    // Centres on the primary screen's usable area. Without a primary screen the position stays as
    // it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TFrmMain::~TFrmMain() = default;

void TFrmMain::verbindeKnoepfe()
{
    // ColorButton3 and Aktualisieren share one handler. ColorButton12 ends the program through
    // ColorButton6Click.
    const std::pair<QPushButton*, void (TFrmMain::*)()> knoepfe[] = {
        { m_ui->ColorButton2, &TFrmMain::ColorButton2Click },
        { m_ui->ColorButton3, &TFrmMain::AktualisierenClick },
        { m_ui->Aktualisieren, &TFrmMain::AktualisierenClick },
        { m_ui->BackupSichern, &TFrmMain::BackupSichernClick },
        { m_ui->Wiederherstellen, &TFrmMain::WiederherstellenClick },
        { m_ui->ClrBtnAufgaben, &TFrmMain::ClrBtnAufgabenClick },
        { m_ui->ClrBtnRoutenAufg, &TFrmMain::ClrBtnRoutenAufgClick },
        { m_ui->ColorButton4, &TFrmMain::ColorButton4Click },
        { m_ui->ColorButton1, &TFrmMain::ColorButton1Click },
        { m_ui->ColorButton5, &TFrmMain::ColorButton5Click },
        { m_ui->ColorButton7, &TFrmMain::ColorButton7Click },
        { m_ui->ColorButton8, &TFrmMain::ColorButton8Click },
        { m_ui->ColorButton9, &TFrmMain::ColorButton9Click },
        { m_ui->ColorButton10, &TFrmMain::ColorButton10Click },
        { m_ui->StartTS, &TFrmMain::StartTSClick },
        { m_ui->ColorButton11, &TFrmMain::ColorButton11Click },
        { m_ui->ColorButton12, &TFrmMain::ColorButton6Click },
    };
    for (const auto& [knopf, handler] : knoepfe)
        connect(knopf, &QPushButton::clicked, this, handler);
}

bool TFrmMain::starte()
{
    Dialogs& dialogs = m_context.dialogs;
    if (!sqliteVerfuegbar()) {
        dialogs.message(tr("sqlite.dll nicht vorhanden. Bitte in den Programmorder kopieren!"));
        return false;
    }
    // Without its database the program cannot do anything; the reason is shown before it ends.
    const bool geoeffnet = guarded(dialogs, [&] {
        oeffneDatenbanken(m_context.programFolder, m_context.con, dialogs);
        // The settings are read from the database just opened, so the order of these two steps is
        // fixed.
        m_context.settings = Settings::load(m_context.con);
    });
    if (!geoeffnet)
        return false;
    setWindowTitle(versionCaption());
    ZeigeStatistik();
    return true;
}

void TFrmMain::ZeigeStatistik()
{
    guarded(m_context.dialogs, [&] {
        m_ui->Edit1->setText(m_context.settings.RWVerzeichnis);
        m_ui->Label13->setText(versionCaption());
        const StatistikTexte t = berechneStatistik(m_context.con);
        // The early return also skips the hints, so Label3 and Label4 keep the tooltips of an
        // earlier run.
        if (t.keineRouten) {
            const QString keinEintrag = tr("Kein Eintrag");
            for (QLabel* label : { m_ui->Label3, m_ui->Label4, m_ui->Label5, m_ui->Label7, m_ui->Label2, m_ui->Label6 })
                label->setText(keinEintrag);
            return;
        }
        const std::pair<QLabel*, QString> texte[] = {
            { m_ui->Label14, t.label14 },
            { m_ui->Label1, t.label1 },
            { m_ui->Label2, t.label2 },
            { m_ui->Label3, t.label3 },
            { m_ui->Label4, t.label4 },
            { m_ui->Label5, t.label5 },
            { m_ui->Label6, t.label6 },
            { m_ui->Label7, t.label7 },
            { m_ui->Label11, t.label11 },
        };
        // Label texts pass through displayText, while the tooltips are set unchanged.
        for (const auto& [label, text] : texte)
            label->setText(displayText(text));
        // The hint shows wherever the pointer rests on the box.
        for (const auto& [label, hint] : { std::pair { m_ui->Label3, t.hint3 }, std::pair { m_ui->Label4, t.hint4 } }) {
            label->setToolTip(hint);
            // Setting the hint on the parent as well covers the whole box, not just the text.
            label->parentWidget()->setToolTip(hint);
        }
    });
}

void TFrmMain::ersterStart(const QList<FoundSimulator>& funde)
{
    guarded(m_context.dialogs, [&] {
        switch (schlageSimulatorVor(m_context.con, m_context.settings, m_context.dialogs, funde)) {
        case ErsterStart::Uebernommen:
            // The configuration window filled its fields when it was created; it shows the new path.
            if (m_konfig)
                m_konfig->setzeSimulatorPfad(m_context.settings.PfadTS);
            ZeigeStatistik();
            break;
        case ErsterStart::Auswahl:
            // Creates the dialog if needed, fills its list, then opens it through
            // ColorButton2Click, which also reloads the paths.
            if (!m_konfig)
                m_konfig = new TFrmKonfig(m_context, this);
            m_konfig->bieteSimulatorenAn(funde);
            ColorButton2Click();
            break;
        case ErsterStart::Abgelehnt:
        case ErsterStart::NichtsGefunden:
            // The fixed hint "Bitte zuerst die Festplattenpfade einstellen !" leads the way.
            break;
        }
    });
}

void TFrmMain::ColorButton2Click()
{
    guarded(m_context.dialogs, [&] {
        if (!m_konfig)
            m_konfig = new TFrmKonfig(m_context, this);
        m_context.dialogs.showModal(*m_konfig);
        // Only the two path values are taken back from the database, and the other in-memory
        // settings stay as they are.
        const Settings gespeichert = Settings::load(m_context.con);
        m_context.settings.RWVerzeichnis = gespeichert.RWVerzeichnis;
        m_context.settings.PfadTS = gespeichert.PfadTS;
    });
    // Runs outside guarded, so the labels refresh even when showing the dialog failed.
    ZeigeStatistik();
}

void TFrmMain::AktualisierenClick()
{
    const bool durchgelaufen = guarded(m_context.dialogs, [&] { AktualisiereDatenbank(m_context, *this); });
    // Only a failed run is tidied up here. After a completed run this method restores nothing.
    if (!durchgelaufen) {
        // Whatever stopped the run, the window must not stay in its busy look.
        stelleHauptfensterWiederHer();
        ZeigeStatistik();
    }
}

void TFrmMain::BackupSichernClick()
{
    if (BackupSichern(m_context.con, m_context.programFolder, m_context.dialogs) == SicherungsErgebnis::Erledigt)
        ZeigeStatistik();
}

void TFrmMain::WiederherstellenClick()
{
    const SicherungsErgebnis ergebnis = Wiederherstellen(m_context.con, m_context.programFolder, m_context.dialogs);
    // The statistics are refreshed after a restore and also when the answer was Abgelehnt, but not
    // for other results.
    if (ergebnis == SicherungsErgebnis::Erledigt || ergebnis == SicherungsErgebnis::Abgelehnt)
        ZeigeStatistik();
}

void TFrmMain::ColorButton10Click()
{
    guarded(m_context.dialogs, [&] {
        // The progress window and file operations live only for this call.
        ProgressWindow progress(this);
        FileOperations operations(m_context.dialogs, &progress);
        relocateAllRoutes(m_context, RelocationDirection::Out, operations);
    });
}

void TFrmMain::ColorButton11Click()
{
    guarded(m_context.dialogs, [&] {
        ProgressWindow progress(this);
        FileOperations operations(m_context.dialogs, &progress);
        relocateAllRoutes(m_context, RelocationDirection::Back, operations);
    });
}

void TFrmMain::navigiere(const std::function<void()>& oeffne)
{
    guarded(m_context.dialogs, [&] {
        // When datenVorhanden returns false the window is not opened and the labels stay
        // unchanged.
        if (!datenVorhanden(m_context))
            return;
        oeffne();
        ZeigeStatistik();
    });
}

void TFrmMain::ClrBtnAufgabenClick()
{
    // Each of these buttons opens its window through the template form of navigiere.
    navigiere<TFrmAufgaben>();
}

void TFrmMain::ClrBtnRoutenAufgClick()
{
    navigiere<TFrmRouten>();
}

void TFrmMain::ColorButton4Click()
{
    navigiere<TFrmFahrplan>();
}

void TFrmMain::ColorButton1Click()
{
    navigiere<TFrmLokschuppen>();
}

void TFrmMain::ColorButton5Click()
{
    navigiere<TFrmWasNeu>();
}

void TFrmMain::ColorButton7Click()
{
    navigiere<TFrmAbgeschlossene>();
}

void TFrmMain::ColorButton8Click()
{
    navigiere<TFrmVormerkungen>();
}

void TFrmMain::ColorButton9Click()
{
    navigiere<TFrmMakeUndelete>();
}

void TFrmMain::StartTSClick()
{
    guarded(m_context.dialogs, [&] {
        if (!datenVorhanden(m_context))
            return;
        StarteSimulator(m_context.dialogs, m_context.settings.PfadTS, StartVariant::MainWindow);
    });
}

void TFrmMain::ColorButton6Click()
{
    close();
}

// Accepting and quitting the event loop makes closing the main dialog end the program.
void TFrmMain::closeEvent(QCloseEvent* event)
{
    event->accept();
    QCoreApplication::quit();
}

bool TFrmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->Edit1 && event->type() == QEvent::MouseButtonRelease) {
        // Queued, so the configuration dialog opens only after the release event has been handled.
        // Returning true keeps the field from receiving the click.
        QMetaObject::invokeMethod(this, &TFrmMain::ColorButton2Click, Qt::QueuedConnection);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmMain::zeigeArbeitsansicht()
{
    m_ui->Image6->hide();
    m_ui->Image2->show();
    m_ui->Panel4->hide();
    m_ui->Panel2->hide();
    m_ui->Image2->repaint();
    // Half a second for the notice to be seen; only paint requests are handled meanwhile.
    QElapsedTimer uhr;
    uhr.start();
    // Blocks for 500 ms while dispatching only posted UpdateRequest events every 10 ms. Input and
    // other posted events wait until the loop ends.
    while (uhr.elapsed() < 500) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        QThread::msleep(10);
    }
}

void TFrmMain::stelleHauptfensterWiederHer()
{
    // Undoes zeigeArbeitsansicht and also hides the progress bar.
    m_ui->ProgressBar1->hide();
    m_ui->Panel2->show();
    m_ui->Panel4->show();
    m_ui->Image2->hide();
    m_ui->Image6->show();
}

void TFrmMain::setzeStatus(const QString& text)
{
    m_ui->Label1->setText(displayText(text));
    // repaint paints at once instead of waiting for the event loop, so the text shows while a long
    // call is still running.
    m_ui->Label1->repaint();
}

void TFrmMain::setzeFortschritt(int value)
{
    m_ui->ProgressBar1->setValue(value);
    m_ui->ProgressBar1->repaint();
}

void TFrmMain::zeigeFortschritt()
{
    m_ui->ProgressBar1->show();
    m_ui->ProgressBar1->repaint();
}
