#pragma once

#include "common/AppContext.h"
#include "scan/UpdateRun.h"
#include "store/Database.h"

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class TFrmKonfig;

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
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void baueTitelband();
    void bauePfadband();
    void baueMitte();
    void baueKaesten();
    void baueFussleiste();
    QFrame* kasten(const QString& name, const QRect& lage, const QColor& farbe);
    QLabel* beschriftung(QWidget* parent, const QString& name, const QString& text, const QRect& lage);
    void setzeText(const QString& label, const QString& text);

    // The window behind a navigation button, when it is open to the user.
    void navigiere(const QString& klasse);
    void oeffneFenster(const QString& klasse);

    AppContext& m_context;
    Database m_conBackup;
    TFrmKonfig* m_konfig = nullptr;
    TFrmKonfig* m_eigeneKonfig = nullptr; // created on first use when start-up handed none over

    QLineEdit* m_edit1 = nullptr;
    QLabel* m_label1 = nullptr;
    QLabel* m_image6 = nullptr;
    QLabel* m_image2 = nullptr;
    QProgressBar* m_progressBar1 = nullptr;
    QFrame* m_panel2 = nullptr;
    QFrame* m_panel4 = nullptr;
    QListWidget* m_listBox1 = nullptr;
    QListWidget* m_listBox2 = nullptr;
};
