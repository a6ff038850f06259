#include "scenarios/ui/TFrmAufgabeBearbeiten.h"

#include "common/AppContext.h"
#include "common/Dialogs.h"
#include "common/Stamps.h"
#include "common/ui/DialogRahmen.h"
#include "common/ui/FarbKnopf.h"
#include "common/ui/Farben.h"
#include "common/ui/TFrmImageList.h"
#include "store/Database.h"
#include "store/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QStringList kLokTauschAnleitung = {
    QStringLiteral("Um die Lok in Deiner Aufgabe zu tauschen, erstellst Du "),
    QStringLiteral("erst eine Kopie von der Aufgabe im TS. (Aufgabe Klonen)."),
    QString(),
    QStringLiteral("Wähle diese Aufgabe aus und bearbeite sie im TS. Suche Deine "),
    QStringLiteral("Lok und tausche sie aus."),
    QString(),
    QStringLiteral("Vergiss nicht den Fahrplan auf die neue Lok zu bewegen und "),
    QStringLiteral("lösche die alte Lok."),
    QString(),
    QStringLiteral("Schließe den TS. "),
    QString(),
    QStringLiteral("Im Fahrkontor must Du nun ein Datenbank Update "),
    QStringLiteral("vornehmen und die Aufgabe mit der geänderten Lok erscheint "),
    QStringLiteral("in \"Was ist neu\"."),
};

const QSize kLokBildGroesse(321, 185);
const QSize kSchwierigkeitGroesse(105, 41);

QLineEdit* feld(QWidget* parent, const QString& name)
{
    return anzeigeFeld(parent, name, Qt::ClickFocus);
}

QPlainTextEdit* memo(QWidget* parent, const QString& name, bool readOnly, int height)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(readOnly);
    box->setFixedHeight(height);
    return box;
}

QCheckBox* markenBox(QWidget* parent, const QString& name)
{
    auto* box = new QCheckBox(parent);
    box->setObjectName(name);
    box->setCursor(Qt::PointingHandCursor);
    return box;
}

} // namespace

TFrmAufgabeBearbeiten::TFrmAufgabeBearbeiten(AppContext& context, QWidget* parent)
    : QDialog(parent)
    , m_context(context)
    , m_aufgabe(context.con)
{
    setObjectName(QStringLiteral("FrmAufgabeBearbeiten"));
    setzeDialogRahmen(*this, QStringLiteral("Aufgabe Bearbeiten"));
    baueFenster();
    FormCreate();
}

TFrmAufgabeBearbeiten::~TFrmAufgabeBearbeiten() = default;

void TFrmAufgabeBearbeiten::baueFenster()
{
    setzeHintergrund(*this, nurLeseStil());

    // Title band: the scenario's name, its folder name and the moved-out notice.
    QFrame* band = titelBand(this, QStringLiteral("Panel1"));
    auto* bandLayout = new QGridLayout(band);
    bandLayout->setContentsMargins(16, 10, 16, 8);
    bandLayout->setHorizontalSpacing(16);
    bandLayout->setVerticalSpacing(2);
    QLabel* titel = bandTitel(band, QStringLiteral("Aufgabe bearbeiten"), 10);
    m_edit8 = feld(band, QStringLiteral("Edit8"));
    m_edit8->setStyleSheet(QStringLiteral("QLineEdit#Edit8 { font-size: 16pt; font-weight: bold; color: %1;"
                                          " background: transparent; border: none; }")
                               .arg(farben::dunkelblau.name()));
    m_edit8->setFocusPolicy(Qt::NoFocus);
    m_label27 = neuesLabel(band, QStringLiteral("Label27"), QStringLiteral("AufgabenNummer"));
    m_label27->setStyleSheet(QStringLiteral("color: #44556a;"));
    m_label27->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_ausgelagertText = neuesLabel(band, QStringLiteral("AusgelagertText"), QStringLiteral("Route Ausgelagert !"));
    m_ausgelagertText->setStyleSheet(
        QStringLiteral("QLabel#AusgelagertText { color: #ffe14d; background-color: #8a1f1f;"
                       " font-size: 12pt; font-weight: bold; border-radius: 6px;"
                       " padding: 6px 14px; }"));
    m_ausgelagertText->hide();
    bandLayout->addWidget(titel, 0, 0);
    bandLayout->addWidget(m_edit8, 1, 0);
    bandLayout->addWidget(m_label27, 2, 0);
    bandLayout->addWidget(m_ausgelagertText, 0, 1, 3, 1, Qt::AlignRight | Qt::AlignVCenter);
    bandLayout->setColumnStretch(0, 1);

    auto* mitte = new QHBoxLayout;
    mitte->setSpacing(14);
    QVBoxLayout* haupt = setzeFensterAufbau(*this, band, mitte);

    // Left: route and the long texts.
    auto* links = kasten(this, QStringLiteral("PanelTexte"), QColor(0xF4, 0xF7, 0xFA));
    auto* linksLayout = new QGridLayout(links);
    linksLayout->setContentsMargins(12, 12, 12, 12);
    linksLayout->setVerticalSpacing(8);
    m_edit9 = feld(links, QStringLiteral("Edit9"));
    m_label30 = neuesLabel(links, QStringLiteral("Label30"), QString());
    m_label30->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_memo1 = memo(links, QStringLiteral("Memo1"), true, 120);
    m_memo2 = memo(links, QStringLiteral("Memo2"), true, 150);
    m_memo3 = memo(links, QStringLiteral("Memo3"), false, 120);
    m_memo3->setStyleSheet(QStringLiteral("QPlainTextEdit#Memo3 { background: #fffdf0; }"));
    beschrifteteZeilen(*linksLayout,
        {
            { QStringLiteral("Route: "), m_edit9 },
            { QStringLiteral("Routen Nr.:"), m_label30 },
            { QStringLiteral("Beschreibung:"), m_memo1 },
            { QStringLiteral("Einweisung:"), m_memo2 },
            { QStringLiteral("Kommentar:"), m_memo3 },
        },
        Qt::AlignRight | Qt::AlignTop);
    links->setFixedWidth(470);
    mitte->addWidget(links);

    // Right part: the scenario's facts, the marks and the loco.
    m_rechterTeil = new QWidget(this);
    m_rechterTeil->setObjectName(QStringLiteral("PanelRechts"));
    auto* rechts = new QHBoxLayout(m_rechterTeil);
    rechts->setContentsMargins(0, 0, 0, 0);
    rechts->setSpacing(14);
    mitte->addWidget(m_rechterTeil);

    auto* fakten = kasten(m_rechterTeil, QStringLiteral("PanelFakten"), QColor(0xF4, 0xF7, 0xFA));
    auto* faktenLayout = new QGridLayout(fakten);
    faktenLayout->setContentsMargins(12, 12, 12, 12);
    faktenLayout->setVerticalSpacing(7);
    m_edit10 = feld(fakten, QStringLiteral("Edit10"));
    m_edit11 = feld(fakten, QStringLiteral("Edit11"));
    m_aufgabenArtText = feld(fakten, QStringLiteral("AufgabenArtText"));
    m_edit12 = feld(fakten, QStringLiteral("Edit12"));
    m_jahreszeitText = feld(fakten, QStringLiteral("JahreszeitText"));
    m_wetterText = feld(fakten, QStringLiteral("WetterText"));
    m_edit13 = feld(fakten, QStringLiteral("Edit13"));
    m_edit13->setFixedWidth(70);
    m_edit13->setAlignment(Qt::AlignRight);
    QWidget* dauer = mitEinheit(fakten, m_edit13, QStringLiteral("Minuten"));
    m_edit14 = feld(fakten, QStringLiteral("Edit14"));
    m_edit14->setFixedWidth(70);
    m_image1 = neuesLabel(fakten, QStringLiteral("Image1"), QString());
    m_image1->setFixedSize(kSchwierigkeitGroesse);
    m_comboBox6 = new QComboBox(fakten);
    m_comboBox6->setObjectName(QStringLiteral("ComboBox6"));
    m_comboBox6->setEditable(true);
    m_comboBox6->setInsertPolicy(QComboBox::NoInsert);
    m_comboBox6->setFixedWidth(70);
    m_edit15 = feld(fakten, QStringLiteral("Edit15"));
    const int zeilen = beschrifteteZeilen(*faktenLayout,
        {
            { QStringLiteral("Startpunkt:"), m_edit10 },
            { QStringLiteral("Lok:"), m_edit11 },
            { QStringLiteral("Aufgaben-Art:"), m_aufgabenArtText },
            { QStringLiteral("Aufgabendatum:"), m_edit12 },
            { QStringLiteral("Jahreszeit:"), m_jahreszeitText },
            { QStringLiteral("Wetter: "), m_wetterText },
            { QStringLiteral("Aufgabendauer:"), dauer },
            { QStringLiteral("Startzeit:"), m_edit14 },
            { QStringLiteral("Schwierigkeitsgrad:"), m_image1 },
            { QStringLiteral("Eigene Bewertung:"), m_comboBox6 },
            { QStringLiteral("Datensatz zuletzt aktualisiert:"), m_edit15 },
        },
        Qt::AlignRight | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignVCenter);
    faktenLayout->setRowStretch(zeilen, 1);
    for (QLineEdit* weit :
        { m_edit10, m_edit11, m_aufgabenArtText, m_edit12, m_jahreszeitText, m_wetterText, m_edit15 })
        weit->setFixedWidth(240);
    rechts->addWidget(fakten);

    auto* spalte = new QVBoxLayout;
    spalte->setSpacing(10);
    rechts->addLayout(spalte);

    auto* marken = kasten(m_rechterTeil, QStringLiteral("PanelMarken"), farben::fahrplan);
    auto* markenLayout = new QGridLayout(marken);
    markenLayout->setContentsMargins(12, 10, 12, 10);
    markenLayout->setVerticalSpacing(6);
    m_checkBox2 = markenBox(marken, QStringLiteral("CheckBox2"));
    m_checkBox4 = markenBox(marken, QStringLiteral("CheckBox4"));
    m_checkBox3 = markenBox(marken, QStringLiteral("CheckBox3"));
    m_checkBox1 = markenBox(marken, QStringLiteral("CheckBox1"));
    m_label19 = neuesLabel(marken, QStringLiteral("Label19"), QString());
    m_label63 = neuesLabel(marken, QStringLiteral("Label63"), QString());
    m_label39 = neuesLabel(marken, QStringLiteral("Label39"), QStringLiteral("Für spätere Bearbeitung vormerken"));
    for (QLabel* datum : { m_label19, m_label63 })
        datum->setStyleSheet(QStringLiteral("color: #44556a;"));
    markenLayout->addWidget(m_checkBox2, 0, 0);
    markenLayout->addWidget(neuesLabel(marken, QString(), QStringLiteral("Im Fahrplan:")), 0, 1);
    markenLayout->addWidget(m_label19, 0, 2);
    markenLayout->addWidget(m_checkBox4, 1, 0);
    markenLayout->addWidget(neuesLabel(marken, QString(), QStringLiteral("Gespeichert")), 1, 1, 1, 2);
    markenLayout->addWidget(m_checkBox3, 2, 0);
    markenLayout->addWidget(neuesLabel(marken, QString(), QStringLiteral("Aufgabe abgeschlossen")), 2, 1);
    markenLayout->addWidget(m_label63, 2, 2);
    markenLayout->addWidget(m_checkBox1, 3, 0);
    markenLayout->addWidget(m_label39, 3, 1, 1, 2);
    markenLayout->setColumnMinimumWidth(0, 20);
    markenLayout->setColumnStretch(2, 1);
    spalte->addWidget(marken);

    m_imgLokBild = bildFeld(m_rechterTeil, QStringLiteral("ImgLokBild"), kLokBildGroesse);
    spalte->addWidget(m_imgLokBild, 0, Qt::AlignHCenter);

    auto* spielen = farbKnopf(
        m_rechterTeil, QStringLiteral("ColorButton3"), QStringLiteral("Diese Aufgabe spielen"), farben::fahrplanKnopf);
    auto* editXml
        = farbKnopf(m_rechterTeil, QStringLiteral("EditXML"), QStringLiteral("Edit XML"), farben::neutralKnopf);
    editXml->setToolTip(QStringLiteral("ScenarioProperties.xml bearbeiten"));
    auto* editScenario = new QToolButton(m_rechterTeil);
    editScenario->setObjectName(QStringLiteral("EditScenario"));
    editScenario->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    editScenario->setToolTip(QStringLiteral("ScenarioProperties.xml editieren"));
    editScenario->setCursor(Qt::PointingHandCursor);
    editScenario->setFixedSize(30, 30);
    auto* anleitung = farbKnopf(
        m_rechterTeil, QStringLiteral("ColorButton4"), QStringLiteral("Anleitung Loktausch"), farben::neuKnopf);
    auto* aktionen = new QGridLayout;
    aktionen->setSpacing(8);
    aktionen->addWidget(spielen, 0, 0, 1, 2);
    aktionen->addWidget(editXml, 1, 0);
    aktionen->addWidget(editScenario, 1, 1);
    aktionen->addWidget(anleitung, 2, 0, 1, 2);
    for (QPushButton* knopf : { spielen, editXml, anleitung })
        knopf->setMinimumHeight(30);
    spalte->addLayout(aktionen);
    spalte->addStretch();

    // Bottom bar.
    QHBoxLayout* fussLayout = fussBand(*haupt, QStringLiteral("Panel2"));
    fussLayout->setSpacing(10);
    QWidget* fuss = fussLayout->parentWidget();
    auto* loeschen
        = farbKnopf(fuss, QStringLiteral("ColorButton1"), QStringLiteral("Aufgabe Löschen"), farben::gefahrKnopf);
    auto* lokInfo
        = farbKnopf(fuss, QStringLiteral("ColorButton2"), QStringLiteral("Lok-Information"), farben::lokschuppenKnopf);
    auto* speichern = farbKnopf(fuss, QStringLiteral("Speichern"), QStringLiteral("Schließen"), farben::hauptKnopf);
    for (QPushButton* knopf : { loeschen, lokInfo, speichern }) {
        knopf->setMinimumSize(150, 32);
        knopf->setAutoDefault(false);
    }
    fussLayout->addWidget(loeschen);
    fussLayout->addWidget(lokInfo);
    fussLayout->addStretch();
    fussLayout->addWidget(speichern);
    for (QPushButton* knopf : { spielen, editXml, anleitung })
        knopf->setAutoDefault(false);

    // The loco-change instructions lie over the right part while they are open.
    m_lokTauschAnl = new QTextEdit(this);
    m_lokTauschAnl->setObjectName(QStringLiteral("LokTauschAnl"));
    m_lokTauschAnl->setReadOnly(true);
    m_lokTauschAnl->setPlainText(kLokTauschAnleitung.join(QLatin1Char('\n')));
    m_lokTauschAnl->setStyleSheet(QStringLiteral("QTextEdit#LokTauschAnl { background-color: %1; color: white;"
                                                 " font-size: 11pt; font-weight: bold; border: 2px solid %2;"
                                                 " border-radius: 8px; padding: 18px; }")
                                      .arg(farben::dunkelblau.name(), farben::titelUnten.name()));
    m_lokTauschAnl->hide();
    m_button1 = farbKnopf(this, QStringLiteral("Button1"), QStringLiteral("Schließen"), farben::neutralKnopf);
    m_button1->setAutoDefault(false);
    m_button1->setMinimumSize(130, 32);
    m_button1->hide();

    connect(m_memo3, &QPlainTextEdit::textChanged, this, &TFrmAufgabeBearbeiten::EditTrue);
    connect(m_comboBox6, &QComboBox::currentTextChanged, this, &TFrmAufgabeBearbeiten::EditTrue);
    connect(m_checkBox4, &QCheckBox::clicked, this, [this](bool ticked) {
        m_aufgabe.marken().setzeGespeichert(ticked);
        zeigeMarken();
    });
    connect(m_checkBox2, &QCheckBox::clicked, this, &TFrmAufgabeBearbeiten::CheckBox2Click);
    connect(m_checkBox3, &QCheckBox::clicked, this, &TFrmAufgabeBearbeiten::CheckBox3Click);
    connect(m_checkBox1, &QCheckBox::clicked, this, &TFrmAufgabeBearbeiten::CheckBox1Click);
    connect(speichern, &QPushButton::clicked, this, &TFrmAufgabeBearbeiten::SpeichernClick);
    connect(loeschen, &QPushButton::clicked, this, &TFrmAufgabeBearbeiten::ColorButton1Click);
    connect(spielen, &QPushButton::clicked, this, &TFrmAufgabeBearbeiten::ColorButton3Click);
    connect(editXml, &QPushButton::clicked, this, &TFrmAufgabeBearbeiten::EditXMLClick);
    connect(editScenario, &QToolButton::clicked, this, &TFrmAufgabeBearbeiten::EditScenarioClick);
    connect(lokInfo, &QPushButton::clicked, this, &TFrmAufgabeBearbeiten::ColorButton2Click);
    connect(anleitung, &QPushButton::clicked, this, &TFrmAufgabeBearbeiten::ColorButton4Click);
    connect(m_button1, &QPushButton::clicked, this, &TFrmAufgabeBearbeiten::CloseAnl);

    setFixedSize(sizeHint());
    m_memo3->setFocus();
}

void TFrmAufgabeBearbeiten::FormCreate()
{
    // The editor works on the main connection: its pages are already cached there, and a
    // connection of its own would read the whole unindexed table from disk on every opening.
    guarded(m_context.dialogs, [this] { LadeAufgabe(); });
    // Filling the fields has set the changed mark.
    m_aufgabe.marken().loescheGeaendert();
}

void TFrmAufgabeBearbeiten::LadeAufgabe()
{
    m_laedt = true;
    m_aufgabe.lade();
    const AufgabeDaten& d = m_aufgabe.daten();
    const AufgabeEingaben e = m_aufgabe.anfangsEingaben();

    m_ausgelagertText->setVisible(m_aufgabe.ausgelagert());
    m_edit8->setText(d.ScenarioName);
    m_edit8->setCursorPosition(0);
    m_edit9->setText(d.RoutenName);
    m_label27->setText(d.ScenarioNummer);
    m_label30->setText(d.RoutenNummer);
    m_aufgabenArtText->setText(e.ScenarioClass);
    m_edit13->setText(e.Aufgabendauer);
    m_edit14->setText(e.StartZeit);
    m_edit15->setText(
        d.DatensatzAktualisiert.isEmpty() ? AufgabeMarken::keinDatum() : AnzeigeDatum(d.DatensatzAktualisiert));
    m_memo3->setPlainText(e.Komentar);
    m_edit11->setText(e.Lok);
    m_edit12->setText(e.StartDatum);
    zeigeMarken();
    m_edit10->setText(e.Startpunkt);
    m_jahreszeitText->setText(e.Jahreszeit);
    m_wetterText->setText(e.Wetter);
    m_memo1->setPlainText(e.Beschreibung);
    m_memo2->setPlainText(e.Briefing);
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->setCursorPosition(0);

    const int stufe = m_aufgabe.schwierigkeitsBild();
    if (stufe > 0)
        m_image1->setPixmap(TFrmImageList::bild(stufe));
    else
        m_image1->clear();

    // Rating: a stored whole number from 0 to 10 selects its item; any other stored text stays
    // visible as typed, so that it is written back unchanged.
    m_comboBox6->clear();
    for (int i = 0; i <= 10; ++i)
        m_comboBox6->addItem(QString::number(i));
    const int index = m_comboBox6->findText(e.Bewertung, Qt::MatchExactly);
    m_comboBox6->setCurrentIndex(index);
    if (index < 0)
        m_comboBox6->setEditText(e.Bewertung);

    QPixmap lokBild;
    if (!m_aufgabe.lokBildDatei().isEmpty())
        lokBild.load(m_aufgabe.lokBildDatei());
    if (lokBild.isNull())
        lokBild = TFrmImageList::bild(6);
    m_imgLokBild->setPixmap(lokBild.scaled(kLokBildGroesse, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_laedt = false;
}

void TFrmAufgabeBearbeiten::zeigeMarken()
{
    const AufgabeMarken& m = m_aufgabe.marken();
    m_checkBox2->setChecked(m.imFahrplan());
    m_checkBox3->setChecked(m.abgeschlossen());
    m_checkBox3->setVisible(m.abgeschlossenSichtbar());
    m_checkBox4->setChecked(m.gespeichert());
    m_checkBox1->setChecked(m.vorgemerkt());
    m_label19->setText(m.fahrplanDatumText());
    m_label63->setText(m.abschlussDatumText());
    m_label39->setText(m.vormerkText());
}

AufgabeEingaben TFrmAufgabeBearbeiten::eingaben() const
{
    AufgabeEingaben e;
    e.Startpunkt = m_edit10->text();
    e.Lok = m_edit11->text();
    e.ScenarioClass = m_aufgabenArtText->text();
    e.StartDatum = m_edit12->text();
    e.Jahreszeit = m_jahreszeitText->text();
    e.Wetter = m_wetterText->text();
    e.Aufgabendauer = m_edit13->text();
    e.StartZeit = m_edit14->text();
    e.Komentar = m_memo3->toPlainText();
    e.Bewertung = m_comboBox6->currentText();
    e.Beschreibung = m_memo1->toPlainText();
    e.Briefing = m_memo2->toPlainText();
    return e;
}

void TFrmAufgabeBearbeiten::EditTrue()
{
    if (!m_laedt)
        m_aufgabe.marken().markiereGeaendert();
}

void TFrmAufgabeBearbeiten::CheckBox2Click()
{
    m_aufgabe.marken().setzeImFahrplan(m_checkBox2->isChecked());
    zeigeMarken();
}

void TFrmAufgabeBearbeiten::CheckBox3Click()
{
    m_aufgabe.marken().setzeAbgeschlossen(m_checkBox3->isChecked());
    zeigeMarken();
}

void TFrmAufgabeBearbeiten::CheckBox1Click()
{
    m_aufgabe.marken().setzeVorgemerkt(m_checkBox1->isChecked());
    zeigeMarken();
}

void TFrmAufgabeBearbeiten::SpeichernClick()
{
    if (m_aufgabe.marken().geaendert()) {
        const DialogAnswer antwort
            = m_context.dialogs.FrageDialog(QStringLiteral("Schließen"), QStringLiteral("Änderungen speichern ?"),
                DialogKind::Confirmation, DialogButtons::YesNo, CaptionSet::jaNein());
        if (antwort == DialogAnswer::No) {
            done(QDialog::Rejected);
            return;
        }
    }
    if (guarded(m_context.dialogs, [this] { m_aufgabe.speichere(eingaben()); }))
        done(QDialog::Accepted);
}

void TFrmAufgabeBearbeiten::ColorButton1Click()
{
    const DialogAnswer antwort = m_context.dialogs.FrageDialog(QStringLiteral("Aufgabe löschen"),
        QStringLiteral("Bist Du Dir sicher ?"), DialogKind::Warning, DialogButtons::YesNo, CaptionSet::jaNein());
    if (antwort == DialogAnswer::No)
        return;
    if (!guarded(m_context.dialogs, [this] { m_aufgabe.loesche(); }))
        return;
    m_context.dialogs.message(QStringLiteral("Aufgabe wurde als gelöscht markiert und wird nie wieder erscheinen"));
    done(QDialog::Accepted);
}

void TFrmAufgabeBearbeiten::ColorButton3Click() { }

void TFrmAufgabeBearbeiten::EditXMLClick() { }

void TFrmAufgabeBearbeiten::EditScenarioClick() { }

void TFrmAufgabeBearbeiten::ColorButton2Click() { }

void TFrmAufgabeBearbeiten::ColorButton4Click()
{
    platziereAnleitung();
    m_lokTauschAnl->show();
    m_lokTauschAnl->raise();
    m_button1->show();
    m_button1->raise();
}

void TFrmAufgabeBearbeiten::CloseAnl()
{
    m_lokTauschAnl->hide();
    m_button1->hide();
}

void TFrmAufgabeBearbeiten::platziereAnleitung()
{
    if (layout())
        layout()->activate();
    const QRect bereich = m_rechterTeil->geometry();
    m_lokTauschAnl->setGeometry(bereich);
    const QSize knopf = m_button1->sizeHint().expandedTo(m_button1->minimumSize());
    m_button1->setGeometry(
        QRect(QPoint(bereich.right() - knopf.width() - 20, bereich.bottom() - knopf.height() - 20), knopf));
}

void TFrmAufgabeBearbeiten::reject()
{
    SpeichernClick();
}

void TFrmAufgabeBearbeiten::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    platziereAnleitung();
    if (!event->spontaneous())
        zentriereDialog(*this);
}
