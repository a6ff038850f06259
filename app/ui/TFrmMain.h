#pragma once

#include "common/AppContext.h"
#include "common/Dialogs.h"
#include "content/SimulatorLocator.h"
#include "scan/UpdateRun.h"
#include "store/Database.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <type_traits>

class TFrmKonfig;
namespace Ui {
class TFrmMain;
}

// The main window: the overview of what the database holds, one button for every other window,
// the path configuration, the database update, backup and restore, the route relocation and the
// start of the simulator. It stays open for the whole run; closing it ends the program.
class TFrmMain : public QDialog, public UpdateRunView
{
    Q_OBJECT
public:
    explicit TFrmMain(AppContext& context, QWidget* parent = nullptr);
    ~TFrmMain() override;

    // The start-up: checks for SQLite, opens (or creates) both databases, loads the seven settings,
    // sets the caption and fills the overview. False when the program has to end.
    bool starte();

    // The configuration window created at start; without one, the first use creates it.
    void setzeKonfiguration(TFrmKonfig* konfig) { m_konfig = konfig; }

    // Once the window shows: while no simulator folder is set, proposes what the search found (one
    // find is asked about, several are offered in the configuration window).
    void ersterStart(const QList<FoundSimulator>& funde);

    // UpdateRunView: what the update run drives on this window.
    void zeigeArbeitsansicht() override;
    void stelleHauptfensterWiederHer() override;
    void setzeStatus(const QString& text) override;
    void setzeFortschritt(int value) override;
    void zeigeFortschritt() override;
    void zeigeStatistik() override { ZeigeStatistik(); }

public Q_SLOTS:
    void ZeigeStatistik();

    void ColorButton2Click(); // "Festplattenpfade", also a click on Edit1
    void AktualisierenClick(); // "Datenbank aktualisieren"
    void BackupSichernClick();
    void WiederherstellenClick();
    void ClrBtnAufgabenClick();
    void ClrBtnRoutenAufgClick();
    void ColorButton4Click(); // "Fahrplan"
    void ColorButton1Click(); // "Lokschuppen"
    void ColorButton5Click(); // "Was ist neu ?"
    void ColorButton7Click(); // "Abgeschlossene"
    void ColorButton8Click(); // "Vormerkungen"
    void ColorButton9Click(); // "Gelöschte Aufgaben"
    void ColorButton10Click(); // "Alle Routen Auslagern"
    void ColorButton11Click(); // "Alle Routen Einlagern"
    void StartTSClick();
    void ColorButton6Click(); // "Beenden"

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void verbindeKnoepfe();

    // The guard of a navigation button, then a fresh window of the class shown modally, then the
    // overview refreshed. Without a class (navigiere<>()) only the guard and the refresh run: the
    // place of a window that is not part of the program yet.
    template <typename Fenster = void> void navigiere();
    void navigiere(const std::function<void()>& oeffne);

    AppContext& m_context;
    std::unique_ptr<Ui::TFrmMain> m_ui;
    TFrmKonfig* m_konfig = nullptr;
};

template <typename Fenster> void TFrmMain::navigiere()
{
    navigiere([this] {
        if constexpr (!std::is_void_v<Fenster>) {
            // Each opening creates a fresh window, which fills itself while it is created.
            Fenster fenster(m_context, this);
            m_context.dialogs.showModal(fenster);
        }
    });
}
