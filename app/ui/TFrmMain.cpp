#include "app/ui/TFrmMain.h"

#include "scenarios/ui/TFrmAbgeschlossene.h"
#include "scenarios/ui/TFrmAufgaben.h"
#include "scenarios/ui/TFrmFahrplan.h"
#include "scenarios/ui/TFrmVormerkungen.h"
#include "scenarios/ui/TFrmWasNeu.h"

#include "app/Navigation.h"
#include "app/Startup.h"
#include "app/Statistik.h"
#include "common/ui/FarbKnopf.h"
#include "common/ui/Farben.h"
#include "app/ui/Hauptbilder.h"
#include "app/ui/TFrmKonfig.h"
#include "common/Dialogs.h"
#include "common/StarteProgramm.h"
#include "common/ui/TFrmImageList.h"
#include "store/Backup.h"
#include "store/Settings.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QThread>

namespace {

const QString kVersion = QStringLiteral("Fahrkontor V. 1.8");

// The overview texts carry CR LF line breaks; a label breaks lines at a plain line feed.
QString anzeige(const QString& text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

QFont schrift(int punkte, bool fett = false)
{
    QFont font;
    font.setPointSize(punkte);
    font.setBold(fett);
    return font;
}

const QSize kBildGroesse(705, 300);

} // namespace

TFrmMain::TFrmMain(AppContext& context, QWidget* parent)
    : QDialog(parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("TFrmMain"));
    // A dialog frame without title-bar buttons: the program is ended with "Beenden".
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(1505, 882);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, farben::hintergrund);
    setPalette(palette);

    baueTitelband();
    bauePfadband();
    baueMitte();
    baueKaesten();
    baueFussleiste();

    // The working lists of the update never show.
    m_listBox1 = new QListWidget(this);
    m_listBox1->setObjectName(QStringLiteral("ListBox1"));
    m_listBox1->hide();
    m_listBox2 = new QListWidget(this);
    m_listBox2->setObjectName(QStringLiteral("ListBox2"));
    m_listBox2->hide();

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TFrmMain::~TFrmMain() = default;

QFrame* TFrmMain::kasten(const QString& name, const QRect& lage, const QColor& farbe)
{
    auto* frame = new QFrame(this);
    frame->setObjectName(name);
    frame->setGeometry(lage);
    frame->setStyleSheet(
        QStringLiteral("QFrame#%1 { background-color: %2; border: 1px solid %3; border-radius: 10px; }")
            .arg(name, farbe.name(), farbe.darker(130).name()));
    return frame;
}

QLabel* TFrmMain::beschriftung(QWidget* parent, const QString& name, const QString& text, const QRect& lage)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(lage);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void TFrmMain::setzeText(const QString& label, const QString& text)
{
    if (auto* control = findChild<QLabel*>(label))
        control->setText(anzeige(text));
}

void TFrmMain::baueTitelband()
{
    auto* band = new QFrame(this);
    band->setObjectName(QStringLiteral("Panel1"));
    band->setGeometry(0, 0, 1505, 89);
    band->setStyleSheet(QStringLiteral("QFrame#Panel1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1,"
                                       " stop:1 %2); border-bottom: 4px solid %3; }")
                            .arg(farben::titelOben.name(), farben::titelUnten.name(), farben::dunkelblau.name()));
    auto* logo = new QLabel(band);
    logo->setObjectName(QStringLiteral("Image1"));
    logo->setGeometry(20, 9, 220, 70);
    logo->setPixmap(TFrmImageList::logo());
    QLabel* titel = beschriftung(band, QStringLiteral("Label8"), QStringLiteral("Fahrkontor"), QRect(262, 8, 700, 70));
    titel->setFont(schrift(34, true));
    titel->setStyleSheet(QStringLiteral("color: %1;").arg(farben::dunkelblau.name()));
}

void TFrmMain::bauePfadband()
{
    auto* band = new QFrame(this);
    band->setObjectName(QStringLiteral("Panel3"));
    band->setGeometry(0, 89, 1505, 122);
    band->setStyleSheet(QStringLiteral("QFrame#Panel3 { background-color: %1; border-bottom: 1px solid %2; }")
                            .arg(farben::pfadband.name(), farben::pfadband.darker(125).name()));

    QLabel* hinweis = beschriftung(band, QStringLiteral("Label10"),
        QStringLiteral("Bitte zuerst die Festplattenpfade einstellen !"), QRect(22, 14, 580, 24));
    hinweis->setFont(schrift(11, true));
    hinweis->setStyleSheet(QStringLiteral("color: #8a2a1a;"));
    m_edit1 = new QLineEdit(band);
    m_edit1->setObjectName(QStringLiteral("Edit1"));
    m_edit1->setReadOnly(true);
    m_edit1->setGeometry(22, 50, 410, 34);
    m_edit1->setCursor(Qt::PointingHandCursor);
    m_edit1->setToolTip(QStringLiteral("Festplattenpfade"));
    m_edit1->setStyleSheet(QStringLiteral("QLineEdit#Edit1 { background: white; border: 1px solid #8899aa;"
                                          " border-radius: 4px; padding: 2px 6px; }"));
    m_edit1->installEventFilter(this);
    QPushButton* pfade
        = farbKnopf(band, QStringLiteral("ColorButton2"), QStringLiteral("Festplattenpfade"), farben::hauptKnopf);
    pfade->setGeometry(444, 49, 170, 36);
    connect(pfade, &QPushButton::clicked, this, &TFrmMain::ColorButton2Click);

    QLabel* fahrt = beschriftung(
        band, QStringLiteral("Label11"), QStringLiteral("Die letzte Fahrt war am"), QRect(656, 12, 250, 46));
    fahrt->setFont(schrift(10, true));
    fahrt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QLabel* aktualisiert = beschriftung(
        band, QStringLiteral("Label12"), QStringLiteral("Letzte Aktualisierung"), QRect(656, 64, 250, 20));
    aktualisiert->setFont(schrift(10, true));
    QLabel* datum = beschriftung(band, QStringLiteral("Label5"), QString(), QRect(656, 86, 250, 22));
    datum->setFont(schrift(10));

    QPushButton* aktualisieren = farbKnopf(
        band, QStringLiteral("ColorButton3"), QStringLiteral("Datenbank aktualisieren"), farben::aktualisierenKnopf);
    aktualisieren->setGeometry(900, 32, 232, 56);
    aktualisieren->setFont(schrift(11, true));
    connect(aktualisieren, &QPushButton::clicked, this, &TFrmMain::AktualisierenClick);
    auto* verborgen = new QPushButton(QStringLiteral("Datenbank aktualisieren !"), band);
    verborgen->setObjectName(QStringLiteral("Aktualisieren"));
    verborgen->setGeometry(900, 32, 232, 56);
    verborgen->hide();
    connect(verborgen, &QPushButton::clicked, this, &TFrmMain::AktualisierenClick);

    // The backup box.
    auto* sicherung = new QFrame(band);
    sicherung->setObjectName(QStringLiteral("Panel5"));
    sicherung->setGeometry(1148, 10, 342, 102);
    sicherung->setStyleSheet(
        QStringLiteral("QFrame#Panel5 { background-color: %1; border: 1px solid %2; border-radius: 10px; }")
            .arg(farben::backup.name(), farben::backup.darker(130).name()));
    QPushButton* sichern = farbKnopf(
        sicherung, QStringLiteral("BackupSichern"), QStringLiteral("Eigene Daten Sichern"), farben::backupKnopf);
    sichern->setGeometry(10, 10, 166, 36);
    connect(sichern, &QPushButton::clicked, this, &TFrmMain::BackupSichernClick);
    QPushButton* zurueck = farbKnopf(
        sicherung, QStringLiteral("Wiederherstellen"), QStringLiteral("Wiederherstellen"), farben::neutralKnopf);
    zurueck->setGeometry(184, 10, 148, 36);
    connect(zurueck, &QPushButton::clicked, this, &TFrmMain::WiederherstellenClick);
    QLabel* letztes
        = beschriftung(sicherung, QStringLiteral("Label14"), QStringLiteral("Letztes Backup:"), QRect(12, 56, 318, 36));
    letztes->setFont(schrift(10, true));
    letztes->setAlignment(Qt::AlignCenter);
}

void TFrmMain::baueMitte()
{
    m_label1 = beschriftung(
        this, QStringLiteral("Label1"), QStringLiteral("Keine Daten vorhanden !"), QRect(366, 222, 773, 50));
    m_label1->setFont(schrift(17, true));
    m_label1->setAlignment(Qt::AlignCenter);
    m_label1->setWordWrap(true);
    m_label1->setStyleSheet(QStringLiteral("color: %1;").arg(farben::dunkelblau.name()));

    const QRect bildLage(QPoint(400, 280), kBildGroesse);
    m_image6 = new QLabel(this);
    m_image6->setObjectName(QStringLiteral("Image6"));
    m_image6->setGeometry(bildLage);
    m_image6->setPixmap(ruhebild(kBildGroesse));
    m_image2 = new QLabel(this);
    m_image2->setObjectName(QStringLiteral("Image2"));
    m_image2->setGeometry(bildLage);
    m_image2->setPixmap(arbeitsbild(kBildGroesse));
    m_image2->hide();

    m_progressBar1 = new QProgressBar(this);
    m_progressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    m_progressBar1->setRange(0, 100);
    m_progressBar1->setValue(0);
    m_progressBar1->setGeometry(470, 624, 565, 30);
    m_progressBar1->setStyleSheet(
        QStringLiteral("QProgressBar#ProgressBar1 { background: white; border: 1px solid #7a8ca0; border-radius: 6px;"
                       " text-align: center; font-weight: bold; }"
                       "QProgressBar#ProgressBar1::chunk { background-color: %1; border-radius: 5px; }")
            .arg(farben::aktualisierenKnopf.name()));
    m_progressBar1->hide();

    // The loco shed box.
    m_panel2 = kasten(QStringLiteral("Panel2"), QRect(470, 594, 565, 88), farben::lokschuppen);
    QLabel* loks = beschriftung(m_panel2, QStringLiteral("Label7"), QString(), QRect(18, 8, 320, 72));
    loks->setFont(schrift(12, true));
    loks->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    QPushButton* schuppen
        = farbKnopf(m_panel2, QStringLiteral("ColorButton1"), QStringLiteral("Lokschuppen"), farben::lokschuppenKnopf);
    schuppen->setGeometry(344, 18, 205, 52);
    schuppen->setFont(schrift(12, true));
    connect(schuppen, &QPushButton::clicked, this, &TFrmMain::ColorButton1Click);

    // The route and scenario buttons.
    m_panel4 = kasten(QStringLiteral("Panel4"), QRect(470, 694, 565, 88), farben::mittelband);
    QPushButton* routen = farbKnopf(
        m_panel4, QStringLiteral("ClrBtnRoutenAufg"), QStringLiteral("Routen und Aufgaben"), farben::hauptKnopf);
    routen->setGeometry(16, 16, 258, 56);
    routen->setFont(schrift(12, true));
    connect(routen, &QPushButton::clicked, this, &TFrmMain::ClrBtnRoutenAufgClick);
    QPushButton* aufgaben
        = farbKnopf(m_panel4, QStringLiteral("ClrBtnAufgaben"), QStringLiteral("Aufgaben"), farben::hauptKnopf);
    aufgaben->setGeometry(291, 16, 258, 56);
    aufgaben->setFont(schrift(12, true));
    connect(aufgaben, &QPushButton::clicked, this, &TFrmMain::ClrBtnAufgabenClick);
}

void TFrmMain::baueKaesten()
{
    struct Kasten
    {
        const char* panel;
        QRect lage;
        QColor farbe;
        const char* label;
        const char* knopf;
        const char* text;
        QColor knopfFarbe;
        void (TFrmMain::*handler)();
    };
    const Kasten kaesten[] = {
        { "Panel6", QRect(20, 222, 330, 248), farben::fahrplan, "Label3", "ColorButton4", "Fahrplan",
            farben::fahrplanKnopf, &TFrmMain::ColorButton4Click },
        { "Panel7", QRect(20, 482, 330, 248), farben::abgeschlossen, "Label4", "ColorButton7", "Abgeschlossene",
            farben::abgeschlossenKnopf, &TFrmMain::ColorButton7Click },
        { "Panel8", QRect(1155, 222, 330, 248), farben::neu, "Label2", "ColorButton5", "Was ist neu ?",
            farben::neuKnopf, &TFrmMain::ColorButton5Click },
        { "Panel9", QRect(1155, 482, 330, 248), farben::vormerkung, "Label6", "ColorButton8", "Vormerkungen",
            farben::vormerkungKnopf, &TFrmMain::ColorButton8Click },
    };
    for (const Kasten& k : kaesten) {
        QFrame* frame = kasten(QString::fromLatin1(k.panel), k.lage, k.farbe);
        QLabel* label
            = beschriftung(frame, QString::fromLatin1(k.label), QString(), QRect(12, 12, k.lage.width() - 24, 168));
        label->setFont(schrift(12, true));
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("color: #1f2a36;"));
        QPushButton* knopf = farbKnopf(frame, QString::fromLatin1(k.knopf), QString::fromUtf8(k.text), k.knopfFarbe);
        knopf->setGeometry(16, k.lage.height() - 62, k.lage.width() - 32, 46);
        knopf->setFont(schrift(12, true));
        connect(knopf, &QPushButton::clicked, this, k.handler);
    }

    QPushButton* geloescht
        = farbKnopf(this, QStringLiteral("ColorButton9"), QStringLiteral("Gelöschte Aufgaben"), farben::neutralKnopf);
    geloescht->setGeometry(20, 742, 330, 40);
    connect(geloescht, &QPushButton::clicked, this, &TFrmMain::ColorButton9Click);
}

void TFrmMain::baueFussleiste()
{
    auto* band = new QFrame(this);
    band->setObjectName(QStringLiteral("Panel10"));
    band->setGeometry(0, 796, 1505, 86);
    band->setStyleSheet(QStringLiteral("QFrame#Panel10 { background-color: %1; border-top: 4px solid %2; }")
                            .arg(farben::fussband.name(), farben::aktualisierenKnopf.name()));

    QLabel* version = beschriftung(band, QStringLiteral("Label13"), kVersion, QRect(24, 28, 300, 30));
    version->setFont(schrift(11, true));
    version->setStyleSheet(QStringLiteral("color: #dfe8f2;"));

    QPushButton* auslagern = farbKnopf(
        band, QStringLiteral("ColorButton10"), QStringLiteral("Alle Routen Auslagern"), farben::neutralKnopf);
    auslagern->setGeometry(470, 22, 182, 44);
    connect(auslagern, &QPushButton::clicked, this, &TFrmMain::ColorButton10Click);
    QPushButton* starten
        = farbKnopf(band, QStringLiteral("StartTS"), QStringLiteral("TS Starten"), farben::fahrplanKnopf);
    starten->setGeometry(662, 22, 182, 44);
    starten->setFont(schrift(11, true));
    connect(starten, &QPushButton::clicked, this, &TFrmMain::StartTSClick);
    QPushButton* einlagern = farbKnopf(
        band, QStringLiteral("ColorButton11"), QStringLiteral("Alle Routen Einlagern"), farben::neutralKnopf);
    einlagern->setGeometry(854, 22, 182, 44);
    connect(einlagern, &QPushButton::clicked, this, &TFrmMain::ColorButton11Click);

    QPushButton* beenden
        = farbKnopf(band, QStringLiteral("ColorButton12"), QStringLiteral("Beenden"), farben::gefahrKnopf);
    beenden->setGeometry(1315, 20, 170, 46);
    beenden->setFont(schrift(11, true));
    connect(beenden, &QPushButton::clicked, this, &TFrmMain::ColorButton6Click);
}

bool TFrmMain::starte()
{
    Dialogs& dialogs = m_context.dialogs;
    if (!sqliteVerfuegbar()) {
        dialogs.message(QStringLiteral("sqlite.dll nicht vorhanden. Bitte in den Programmorder kopieren!"));
        return false;
    }
    // Without its database the program cannot do anything; the reason is shown before it ends.
    const bool geoeffnet = guarded(dialogs, [&] {
        oeffneDatenbanken(m_context.programFolder, m_context.con, m_conBackup, dialogs);
        m_context.settings = Settings::load(m_context.con);
    });
    if (!geoeffnet)
        return false;
    setWindowTitle(kVersion);
    ZeigeStatistik();
    return true;
}

void TFrmMain::ZeigeStatistik()
{
    guarded(m_context.dialogs, [&] {
        m_edit1->setText(m_context.settings.RWVerzeichnis);
        setzeText(QStringLiteral("Label13"), kVersion);
        const StatistikTexte t = berechneStatistik(m_context.con, m_context.settings.RWVerzeichnis);
        if (t.keineRouten) {
            const QString keinEintrag = QStringLiteral("Kein Eintrag");
            for (const char* label : { "Label3", "Label4", "Label5", "Label7", "Label2", "Label6" })
                setzeText(QString::fromLatin1(label), keinEintrag);
            return;
        }
        setzeText(QStringLiteral("Label14"), t.label14);
        setzeText(QStringLiteral("Label1"), t.label1);
        setzeText(QStringLiteral("Label2"), t.label2);
        setzeText(QStringLiteral("Label3"), t.label3);
        setzeText(QStringLiteral("Label4"), t.label4);
        setzeText(QStringLiteral("Label5"), t.label5);
        setzeText(QStringLiteral("Label6"), t.label6);
        setzeText(QStringLiteral("Label7"), t.label7);
        setzeText(QStringLiteral("Label11"), t.label11);
        // The hint shows wherever the pointer rests on the box.
        for (const auto& [label, hint] : { std::pair { "Label3", t.hint3 }, std::pair { "Label4", t.hint4 } }) {
            if (auto* control = findChild<QLabel*>(QString::fromLatin1(label))) {
                control->setToolTip(hint);
                control->parentWidget()->setToolTip(hint);
            }
        }
    });
}

void TFrmMain::ColorButton2Click()
{
    guarded(m_context.dialogs, [&] {
        if (!m_konfig) {
            m_eigeneKonfig = new TFrmKonfig(m_context, this);
            m_konfig = m_eigeneKonfig;
        }
        m_context.dialogs.showModal(*m_konfig);
        const Settings gespeichert = Settings::load(m_context.con);
        m_context.settings.RWVerzeichnis = gespeichert.RWVerzeichnis;
        m_context.settings.PfadTS = gespeichert.PfadTS;
    });
    ZeigeStatistik();
}

void TFrmMain::AktualisierenClick()
{
    const bool durchgelaufen = guarded(m_context.dialogs, [&] { AktualisiereDatenbank(m_context, *this); });
    if (!durchgelaufen) {
        // Whatever stopped the run, the window must not stay in its busy look.
        stelleHauptfensterWiederHer();
        ZeigeStatistik();
    }
}

void TFrmMain::BackupSichernClick()
{
    if (BackupSichern(m_context.con, m_conBackup, m_context.programFolder, m_context.dialogs)
        == SicherungsErgebnis::Erledigt)
        ZeigeStatistik();
}

void TFrmMain::WiederherstellenClick()
{
    const SicherungsErgebnis ergebnis
        = Wiederherstellen(m_context.con, m_conBackup, m_context.programFolder, m_context.dialogs);
    if (ergebnis == SicherungsErgebnis::Erledigt || ergebnis == SicherungsErgebnis::Abgelehnt)
        ZeigeStatistik();
}

void TFrmMain::ColorButton10Click() { }

void TFrmMain::ColorButton11Click() { }

void TFrmMain::navigiere(const QString& klasse)
{
    guarded(m_context.dialogs, [&] {
        if (!datenVorhanden(m_context))
            return;
        oeffneFenster(klasse);
        ZeigeStatistik();
    });
}

namespace {

template <typename Window> void zeigeModal(AppContext& context)
{
    Window window(context);
    context.dialogs.showModal(window);
}

} // namespace

void TFrmMain::oeffneFenster(const QString& klasse)
{
    // Each opening creates a fresh window, which fills itself while it is created. The route
    // browser, the loco shed and the deleted-scenarios list are not part of the program yet.
    using Opener = void (*)(AppContext&);
    static const QHash<QString, Opener> openers = {
        { QStringLiteral("TFrmAufgaben"), &zeigeModal<TFrmAufgaben> },
        { QStringLiteral("TFrmFahrplan"), &zeigeModal<TFrmFahrplan> },
        { QStringLiteral("TFrmVormerkungen"), &zeigeModal<TFrmVormerkungen> },
        { QStringLiteral("TFrmAbgeschlossene"), &zeigeModal<TFrmAbgeschlossene> },
        { QStringLiteral("TFrmWasNeu"), &zeigeModal<TFrmWasNeu> },
    };
    if (const Opener open = openers.value(klasse))
        open(m_context);
}

void TFrmMain::ClrBtnAufgabenClick()
{
    navigiere(QStringLiteral("TFrmAufgaben"));
}

void TFrmMain::ClrBtnRoutenAufgClick()
{
    navigiere(QStringLiteral("TFrmRouten"));
}

void TFrmMain::ColorButton4Click()
{
    navigiere(QStringLiteral("TFrmFahrplan"));
}

void TFrmMain::ColorButton1Click()
{
    navigiere(QStringLiteral("TFrmLokschuppen"));
}

void TFrmMain::ColorButton5Click()
{
    navigiere(QStringLiteral("TFrmWasNeu"));
}

void TFrmMain::ColorButton7Click()
{
    navigiere(QStringLiteral("TFrmAbgeschlossene"));
}

void TFrmMain::ColorButton8Click()
{
    navigiere(QStringLiteral("TFrmVormerkungen"));
}

void TFrmMain::ColorButton9Click()
{
    navigiere(QStringLiteral("TFrmMakeUndelete"));
}

void TFrmMain::StartTSClick()
{
    guarded(m_context.dialogs, [&] {
        if (!datenVorhanden(m_context))
            return;
        StarteProgramm(m_context.dialogs, m_context.settings.PfadTS, QString(), StartVariant::MainWindow);
    });
}

void TFrmMain::ColorButton6Click()
{
    close();
}

void TFrmMain::keyPressEvent(QKeyEvent* event)
{
    // Esc would reject the dialog and end the program; only "Beenden" does that.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFrmMain::closeEvent(QCloseEvent* event)
{
    event->accept();
    QCoreApplication::quit();
}

bool TFrmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit1 && event->type() == QEvent::MouseButtonRelease) {
        QMetaObject::invokeMethod(this, &TFrmMain::ColorButton2Click, Qt::QueuedConnection);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmMain::zeigeArbeitsansicht()
{
    m_image6->hide();
    m_image2->show();
    m_panel4->hide();
    m_panel2->hide();
    m_image2->repaint();
    // Half a second for the notice to be seen; only paint requests are handled meanwhile.
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < 500) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        QThread::msleep(10);
    }
}

void TFrmMain::stelleHauptfensterWiederHer()
{
    m_progressBar1->hide();
    m_panel2->show();
    m_panel4->show();
    m_image2->hide();
    m_image6->show();
}

void TFrmMain::setzeStatus(const QString& text)
{
    m_label1->setText(anzeige(text));
    m_label1->repaint();
}

void TFrmMain::setzeFortschritt(int value)
{
    m_progressBar1->setValue(value);
    m_progressBar1->repaint();
}

void TFrmMain::zeigeFortschritt()
{
    m_progressBar1->show();
    m_progressBar1->repaint();
}
