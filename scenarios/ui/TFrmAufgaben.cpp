#include "scenarios/ui/TFrmAufgaben.h"

#include "common/AppContext.h"
#include "common/Dialogs.h"
#include "common/ui/DialogRahmen.h"
#include "common/ui/FarbKnopf.h"
#include "common/ui/Farben.h"
#include "common/ui/TFrmImageList.h"
#include "scenarios/ui/TFrmAufgabeBearbeiten.h"
#include "store/Database.h"
#include "store/Handover.h"
#include "store/Settings.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

const QSize kRoutenBildGroesse(337, 190);
const QSize kLokBildGroesse(321, 185);
const QSize kSchwierigkeitGroesse(105, 41);
const QColor kAusgelagertRot(255, 85, 89);

QComboBox* auswahl(QWidget* parent, const QString& name)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(false);
    combo->setMinimumWidth(190);
    combo->setMaxVisibleItems(15);
    return combo;
}

QLabel* kopf(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = neuesLabel(parent, name, text);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("QLabel#%1 { background-color: %2; color: white; font-weight: bold;"
                                        " padding: 4px; border-top-left-radius: 6px; border-top-right-radius: 6px; }")
                             .arg(name, farben::dunkelblau.name()));
    return label;
}

void zeigeBild(QLabel* feld, const QPixmap& bild)
{
    feld->setPixmap(bild.scaled(feld->size() - QSize(2, 2), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace

TFrmAufgaben::TFrmAufgaben(AppContext& context, QWidget* parent)
    : QDialog(parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("FrmAufgaben"));
    setzeDialogRahmen(*this, QStringLiteral("Aufgaben"));
    baueFenster();
    FormCreate();
}

TFrmAufgaben::~TFrmAufgaben() = default;

void TFrmAufgaben::baueFenster()
{
    setzeHintergrund(*this, nurLeseStil());

    QFrame* band = titelBand(this, QStringLiteral("Panel1"));
    auto* bandLayout = new QHBoxLayout(band);
    bandLayout->setContentsMargins(16, 10, 16, 10);
    bandLayout->addWidget(bandTitel(band, QStringLiteral("Aufgabe finden"), 16));

    auto* mitte = new QHBoxLayout;
    mitte->setSpacing(14);
    QVBoxLayout* haupt = setzeFensterAufbau(*this, band, mitte);

    // Left: the filters, the name fragment and the result list.
    auto* links = new QVBoxLayout;
    links->setSpacing(12);
    mitte->addLayout(links);

    auto* filterKasten = kasten(this, QStringLiteral("Panel2"), farben::neu);
    auto* filterLayout = new QGridLayout(filterKasten);
    filterLayout->setContentsMargins(12, 10, 12, 12);
    filterLayout->setHorizontalSpacing(14);
    filterLayout->setVerticalSpacing(3);
    auto* filterTitel = neuesLabel(filterKasten, QStringLiteral("Label1"), QStringLiteral("Auswahl einschränken:"));
    filterTitel->setStyleSheet(QStringLiteral("font-weight: bold; color: %1;").arg(farben::dunkelblau.name()));
    filterLayout->addWidget(filterTitel, 0, 0, 1, 2);
    m_comboAufgArt = auswahl(filterKasten, QStringLiteral("ComboAufgArt"));
    m_comboJahrZeit = auswahl(filterKasten, QStringLiteral("ComboJahrZeit"));
    m_comboWetter = auswahl(filterKasten, QStringLiteral("ComboWetter"));
    m_comboAufgDauer = auswahl(filterKasten, QStringLiteral("ComboAufgDauer"));
    m_comboDiv = auswahl(filterKasten, QStringLiteral("ComboDiv"));
    m_comboStartZeit = auswahl(filterKasten, QStringLiteral("ComboStartZeit"));
    m_comboKat = auswahl(filterKasten, QStringLiteral("ComboKat"));
    const QList<std::pair<QString, QComboBox*>> filterFelder = {
        { QStringLiteral("Aufgabenart"), m_comboAufgArt },
        { QStringLiteral("Jahreszeit"), m_comboJahrZeit },
        { QStringLiteral("Wetter"), m_comboWetter },
        { QStringLiteral("Dauer der Aufgabe"), m_comboAufgDauer },
        { QStringLiteral("Diverse Einschränkungen"), m_comboDiv },
        { QStringLiteral("Startzeit"), m_comboStartZeit },
        { QStringLiteral("Lokkategorie"), m_comboKat },
    };
    for (int i = 0; i < filterFelder.size(); ++i) {
        const int zeile = 1 + (i / 2) * 2;
        const int spalte = i % 2;
        auto* label = neuesLabel(filterKasten, QString(), filterFelder[i].first);
        filterLayout->addWidget(label, zeile, spalte);
        if (filterFelder[i].second == m_comboAufgDauer) {
            auto* dauer = new QWidget(filterKasten);
            auto* dauerLayout = new QHBoxLayout(dauer);
            dauerLayout->setContentsMargins(0, 0, 0, 0);
            dauerLayout->addWidget(m_comboAufgDauer, 1);
            dauerLayout->addWidget(neuesLabel(dauer, QString(), QStringLiteral("Minuten")));
            filterLayout->addWidget(dauer, zeile + 1, spalte);
        } else {
            filterLayout->addWidget(filterFelder[i].second, zeile + 1, spalte);
        }
        filterLayout->setRowMinimumHeight(zeile + 1, 30);
    }
    auto* aufheben = farbKnopf(
        filterKasten, QStringLiteral("ColorButton3"), QStringLiteral("Einschränkungen aufheben"), farben::neuKnopf);
    aufheben->setAutoDefault(false);
    aufheben->setMinimumHeight(30);
    filterLayout->addWidget(aufheben, 8, 1, Qt::AlignBottom);
    links->addWidget(filterKasten);

    auto* nameKasten = kasten(this, QStringLiteral("Panel3"), QColor(0xF4, 0xF7, 0xFA));
    auto* nameLayout = new QGridLayout(nameKasten);
    nameLayout->setContentsMargins(12, 10, 12, 12);
    nameLayout->setVerticalSpacing(6);
    nameLayout->addWidget(
        neuesLabel(nameKasten, QStringLiteral("Label9"), QStringLiteral("Name der Aufgabe soll enthalten:")), 0, 0, 1,
        2);
    m_edit1 = new QLineEdit(nameKasten);
    m_edit1->setObjectName(QStringLiteral("Edit1"));
    m_edit1->setClearButtonEnabled(false);
    auto* suchen = farbKnopf(nameKasten, QStringLiteral("Button1"), QStringLiteral("Suchen"), farben::hauptKnopf);
    suchen->setAutoDefault(false);
    suchen->setMinimumWidth(100);
    nameLayout->addWidget(m_edit1, 1, 0);
    nameLayout->addWidget(suchen, 1, 1);
    m_comboBox1 = new QComboBox(nameKasten);
    m_comboBox1->setObjectName(QStringLiteral("ComboBox1"));
    m_comboBox1->setMaxVisibleItems(25);
    m_comboBox1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_comboBox1->setMinimumContentsLength(30);
    nameLayout->addWidget(m_comboBox1, 2, 0, 1, 2);
    m_labelGefunden = neuesLabel(nameKasten, QStringLiteral("LabelGefunden"), QString());
    m_labelGefunden->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(farben::dunkelblau.name()));
    nameLayout->addWidget(m_labelGefunden, 3, 0, 1, 2);
    links->addWidget(nameKasten);
    links->addStretch();

    // Right: the detail area of the scenario shown, with its pictures.
    auto* detail = kasten(this, QStringLiteral("Panel4"), QColor(0xF4, 0xF7, 0xFA));
    auto* detailLayout = new QGridLayout(detail);
    detailLayout->setContentsMargins(12, 12, 12, 12);
    detailLayout->setHorizontalSpacing(10);
    detailLayout->setVerticalSpacing(6);
    m_edit2 = anzeigeFeld(detail, QStringLiteral("Edit2"));
    m_edit3 = anzeigeFeld(detail, QStringLiteral("Edit3"));
    m_edit4 = anzeigeFeld(detail, QStringLiteral("Edit4"));
    m_edit5 = anzeigeFeld(detail, QStringLiteral("Edit5"));
    m_edit6 = anzeigeFeld(detail, QStringLiteral("Edit6"));
    m_edit7 = anzeigeFeld(detail, QStringLiteral("Edit7"));
    m_edit7->setFixedWidth(60);
    m_edit7->setAlignment(Qt::AlignRight);
    QWidget* dauer = mitEinheit(detail, m_edit7, QStringLiteral("Minuten"));
    m_label23 = neuesLabel(detail, QStringLiteral("Label23"), QString());
    QWidget* start = mitEinheit(detail, m_label23, QStringLiteral("Uhr"));
    m_label14 = neuesLabel(detail, QStringLiteral("Label14"), QString());
    m_label15 = neuesLabel(detail, QStringLiteral("Label15"), QString());
    m_label17 = neuesLabel(detail, QStringLiteral("Label17"), QString());
    m_label18 = neuesLabel(detail, QStringLiteral("Label18"), QString());
    m_ausgelagert = neuesLabel(detail, QStringLiteral("Ausgelagert"), QString());
    for (QLabel* wert : { m_label23, m_label14, m_label15, m_label17, m_label18, m_ausgelagert })
        wert->setStyleSheet(QStringLiteral("font-weight: bold;"));
    m_image1 = neuesLabel(detail, QStringLiteral("Image1"), QString());
    m_image1->setFixedSize(kSchwierigkeitGroesse);
    const int zeile = beschrifteteZeilen(*detailLayout,
        {
            { QStringLiteral("Name der Aufgabe"), m_edit2 },
            { QStringLiteral("Name der Route:"), m_edit3 },
            { QStringLiteral("Aufgaben Nr:"), m_edit4 },
            { QStringLiteral("Routen Nr:"), m_edit5 },
            { QStringLiteral("Aufgabenart:"), m_edit6 },
            { QStringLiteral("Aufgabendauer:"), dauer },
            { QStringLiteral("Startzeit:"), start },
            { QStringLiteral("Im Fahrplan :"), m_label14 },
            { QStringLiteral("Aufgabe abgeschlossen:"), m_label15 },
            { QStringLiteral("Vorgemerkt:"), m_label17 },
            { QStringLiteral("Gespeichert"), m_label18 },
            { QStringLiteral("Ausgelagert:"), m_ausgelagert },
            { QStringLiteral("Schwierigkeitsgrad:"), m_image1 },
        },
        Qt::AlignRight | Qt::AlignVCenter);
    for (QLineEdit* weit : { m_edit2, m_edit3, m_edit4, m_edit5, m_edit6 })
        weit->setMinimumWidth(300);
    detailLayout->setRowStretch(zeile, 1);
    m_colorButton1
        = farbKnopf(detail, QStringLiteral("ColorButton1"), QStringLiteral("Bearbeiten"), farben::hauptKnopf);
    m_colorButton1->setAutoDefault(false);
    m_colorButton1->setMinimumSize(150, 32);
    detailLayout->addWidget(m_colorButton1, zeile + 1, 1, Qt::AlignRight);

    auto* bilder = new QVBoxLayout;
    bilder->setSpacing(0);
    m_panel14 = kopf(detail, QStringLiteral("Panel14"), QStringLiteral("Route"));
    m_routenImage = bildFeld(detail, QStringLiteral("RoutenImage"), kRoutenBildGroesse);
    m_panel15 = kopf(detail, QStringLiteral("Panel15"), QStringLiteral("Lok"));
    m_lokImage = bildFeld(detail, QStringLiteral("LokImage"), kLokBildGroesse);
    m_panel14->setFixedWidth(kRoutenBildGroesse.width());
    m_panel15->setFixedWidth(kRoutenBildGroesse.width());
    bilder->addWidget(m_panel14);
    bilder->addWidget(m_routenImage, 0, Qt::AlignHCenter);
    bilder->addSpacing(14);
    bilder->addWidget(m_panel15);
    bilder->addWidget(m_lokImage, 0, Qt::AlignHCenter);
    bilder->addStretch();
    detailLayout->addLayout(bilder, 0, 2, zeile + 2, 1);
    mitte->addWidget(detail, 1);

    QHBoxLayout* fussLayout = fussBand(*haupt, QStringLiteral("Panel5"));
    fussLayout->addStretch();
    auto* schliessen = farbKnopf(
        fussLayout->parentWidget(), QStringLiteral("ColorButton2"), QStringLiteral("Schließen"), farben::neutralKnopf);
    schliessen->setAutoDefault(false);
    schliessen->setMinimumSize(150, 32);
    fussLayout->addWidget(schliessen);

    for (QComboBox* combo :
        { m_comboAufgArt, m_comboJahrZeit, m_comboWetter, m_comboAufgDauer, m_comboDiv, m_comboStartZeit, m_comboKat })
        connect(combo, &QComboBox::activated, this, &TFrmAufgaben::Suchen);
    m_edit1->installEventFilter(this);
    connect(m_edit1, &QLineEdit::returnPressed, this, &TFrmAufgaben::Suchen);
    connect(suchen, &QPushButton::clicked, this, &TFrmAufgaben::Suchen);
    connect(m_comboBox1, &QComboBox::activated, this, &TFrmAufgaben::AufgabeAnzeigen);
    connect(aufheben, &QPushButton::clicked, this, &TFrmAufgaben::ColorButton3Click);
    connect(m_colorButton1, &QPushButton::clicked, this, &TFrmAufgaben::BearbeitenClick);
    connect(schliessen, &QPushButton::clicked, this, &TFrmAufgaben::BtnSchliessen2Click);

    setFixedSize(sizeHint());
}

void TFrmAufgaben::fuelleFilter()
{
    const QList<std::pair<QComboBox*, QStringList>> feste = {
        { m_comboAufgDauer, AufgabenSuche::aufgDauerItems() },
        { m_comboAufgArt, AufgabenSuche::aufgArtItems() },
        { m_comboJahrZeit, AufgabenSuche::jahrZeitItems() },
        { m_comboKat, AufgabenSuche::katItems() },
        { m_comboStartZeit, AufgabenSuche::startZeitItems() },
        { m_comboDiv, AufgabenSuche::divItems() },
    };
    for (const auto& [combo, items] : feste) {
        combo->clear();
        combo->addItems(items);
        combo->setCurrentIndex(-1);
    }
    m_comboWetter->clear();
    m_comboWetter->addItems(AufgabenSuche::wetterWerte(m_context.con));
    m_comboWetter->setCurrentIndex(-1);
}

void TFrmAufgaben::FormCreate()
{
    m_colorButton1->hide();
    guarded(m_context.dialogs, [this] {
        fuelleFilter();
        Suchen();
    });
}

AufgabenFilter TFrmAufgaben::filter() const
{
    const auto wahl = [](const QComboBox* combo) {
        return combo->currentIndex() >= 0 ? combo->currentText() : QString();
    };
    AufgabenFilter f;
    f.aufgArt = wahl(m_comboAufgArt);
    f.jahrZeit = wahl(m_comboJahrZeit);
    f.wetter = wahl(m_comboWetter);
    f.aufgDauer = wahl(m_comboAufgDauer);
    f.div = wahl(m_comboDiv);
    f.startZeit = wahl(m_comboStartZeit);
    f.kat = wahl(m_comboKat);
    f.name = m_edit1->text();
    return f;
}

void TFrmAufgaben::Suchen()
{
    guarded(m_context.dialogs, [this] {
        const QStringList namen = AufgabenSuche::suche(m_context.con, filter());
        m_comboBox1->clear();
        m_comboBox1->addItems(namen);
        m_comboBox1->setCurrentIndex(namen.isEmpty() ? -1 : 0);
        m_labelGefunden->setText(AufgabenSuche::gefundenText(int(namen.size())));
        ZeigeAufgabe();
    });
}

void TFrmAufgaben::ClearEingabeSuchen()
{
    m_edit1->clear();
}

void TFrmAufgaben::AufgabeAnzeigen()
{
    ZeigeAufgabe();
}

void TFrmAufgaben::ZeigeAufgabe()
{
    // Without a scenario shown there is nothing to edit.
    const QString name = m_comboBox1->currentText();
    m_colorButton1->setVisible(!name.isEmpty());
    m_panel14->setText(QStringLiteral("Route"));
    guarded(m_context.dialogs, [this, &name] {
        m_detail = AufgabenSuche::zeigeAufgabe(m_context.con, name);
        const AufgabenDetail& d = m_detail;
        m_edit2->setText(d.ScenarioName);
        m_edit3->setText(d.RoutenName);
        m_edit4->setText(d.ScenarioNummer);
        m_edit5->setText(d.RoutenNummer);
        m_edit6->setText(d.ScenarioClass);
        m_edit7->setText(QString::number(d.Aufgabendauer));
        for (QLineEdit* edit : { m_edit2, m_edit3, m_edit4, m_edit5, m_edit6 })
            edit->setCursorPosition(0);

        // Only a scenario that was found can be moved out.
        if (!d.gefunden) {
            m_ausgelagert->clear();
        } else if (d.ausgelagert) {
            m_ausgelagert->setText(QStringLiteral("JA"));
            m_ausgelagert->setStyleSheet(QStringLiteral("font-weight: bold; color: %1;").arg(kAusgelagertRot.name()));
        } else {
            m_ausgelagert->setText(QStringLiteral("NEIN"));
            m_ausgelagert->setStyleSheet(QStringLiteral("font-weight: bold; color: black;"));
        }
        m_label23->setText(d.StartZeit);
        m_label14->setText(AufgabenSuche::markenText(d.InFahrplan));
        m_label15->setText(AufgabenSuche::markenText(d.AufgabeAbgeschlossen));
        m_label18->setText(AufgabenSuche::markenText(d.Gespeichert));
        m_label17->setText(AufgabenSuche::markenText(d.Vorgemerkt));

        const int stufe = schwierigkeitsBildNummer(d.Schwierigkeitsgrad);
        if (stufe > 0)
            m_image1->setPixmap(TFrmImageList::bild(stufe));
        else
            m_image1->clear();

        QPixmap routenBild;
        switch (d.routenBild) {
        case AufgabenDetail::RoutenBild::Datei:
            // A file that starts like a PNG but cannot be read counts as damaged too.
            if (!routenBild.load(d.routenBildDatei))
                routenBild = TFrmImageList::bild(7);
            break;
        case AufgabenDetail::RoutenBild::Defekt:
            routenBild = TFrmImageList::bild(7);
            break;
        case AufgabenDetail::RoutenBild::Fehlt:
            routenBild = TFrmImageList::bild(5);
            break;
        }
        zeigeBild(m_routenImage, routenBild);

        m_panel15->setText(d.Lok);
        QPixmap lokBild;
        if (!d.lokBildDatei.isEmpty())
            lokBild.load(d.lokBildDatei);
        if (lokBild.isNull())
            lokBild = TFrmImageList::bild(6);
        zeigeBild(m_lokImage, lokBild);
    });
}

void TFrmAufgaben::ColorButton3Click()
{
    m_edit1->clear();
    guarded(m_context.dialogs, [this] { fuelleFilter(); });
    m_colorButton1->hide();
    Suchen();
}

void TFrmAufgaben::BearbeitenClick()
{
    guarded(m_context.dialogs, [this] {
        uebergebeId(m_context.con, m_detail.id);
        TFrmAufgabeBearbeiten editor(m_context, this);
        m_context.dialogs.showModal(editor);
    });
}

void TFrmAufgaben::BtnSchliessen2Click()
{
    accept();
}

bool TFrmAufgaben::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit1) {
        // Only focus moves inside the window count, not switching to another window.
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                ClearEingabeSuchen();
        } else if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                Suchen();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmAufgaben::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        zentriereDialog(*this);
}
