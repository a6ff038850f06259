#include "app/ui/TFrmKonfig.h"

#include "common/ui/FarbKnopf.h"
#include "common/ui/Farben.h"
#include "common/Dialogs.h"
#include "common/PathResolver.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QString exeHinweis(const QString& was)
{
    return QStringLiteral("Hier bitte den kompletten Pfad zum ") + was
        + QStringLiteral(" inclusive \".exe\" eingeben!");
}

QFont fett(int punkte)
{
    QFont font;
    font.setPointSize(punkte);
    font.setBold(true);
    return font;
}

const int kFeldLinks = 30;
const int kFeldBreite = 818;

} // namespace

TFrmKonfig::TFrmKonfig(AppContext& context, QWidget* parent)
    : QDialog(parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("TFrmKonfig"));
    setWindowTitle(QStringLiteral("Konfiguration"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(948, 557);
    setModal(true);

    // The main window's background, taken over as the window is created.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, parent ? parent->palette().color(QPalette::Window) : farben::hintergrund);
    setPalette(palette);
    setAutoFillBackground(true);

    auto* kopf = new QFrame(this);
    kopf->setObjectName(QStringLiteral("Panel1"));
    kopf->setGeometry(0, 0, 948, 50);
    kopf->setStyleSheet(QStringLiteral("QFrame#Panel1 { background-color: %1; }").arg(farben::dunkelblau.name()));
    auto* titel = new QLabel(QStringLiteral("Festplattenpfade"), kopf);
    titel->setObjectName(QStringLiteral("Label9"));
    titel->setGeometry(kFeldLinks, 0, 600, 50);
    titel->setFont(fett(16));
    titel->setStyleSheet(QStringLiteral("color: white;"));

    m_railworksPfad = feld(QStringLiteral("Label2"), QStringLiteral("RailworksPfad"), exeHinweis(QStringLiteral("TS")),
        62, QStringLiteral("PfadExeTS"), &TFrmKonfig::PfadExeTSClick);
    m_routesOut = feld(QStringLiteral("Label1"), QStringLiteral("RoutesOut"),
        QStringLiteral(
            "Hier bitte den Pfad für ausgelagerten Routen eingeben. Beispiel: (C:\\TS\\Content\\RoutesOut\\)"),
        130, QString(), nullptr);
    auto* erklaerung = new QLabel(QStringLiteral("(Hier können die nicht so begehrten Routen hinbewegt werden. Sie "
                                                 "werden trotzdem vom Programm mitbehandelt)"),
        this);
    erklaerung->setObjectName(QStringLiteral("Label8"));
    erklaerung->setGeometry(kFeldLinks, 186, kFeldBreite + 62, 20);
    erklaerung->setStyleSheet(QStringLiteral("color: #4a5868; font-style: italic;"));
    m_textEditor = feld(QStringLiteral("Label4"), QStringLiteral("TextEditor"),
        exeHinweis(QStringLiteral("Texteditor")), 218, QStringLiteral("PfadEditor"), &TFrmKonfig::PfadEditorClick);
    m_bildEditor = feld(QStringLiteral("Label5"), QStringLiteral("BildEditor"),
        exeHinweis(QStringLiteral("Bildbearbeitungsprogramm")), 282, QStringLiteral("PfadBildProg"),
        &TFrmKonfig::PfadBildProgClick);
    m_pdfReader = feld(QStringLiteral("Label6"), QStringLiteral("PDFReader"), exeHinweis(QStringLiteral("PDF-Reader")),
        346, QStringLiteral("PfadPDF"), &TFrmKonfig::PfadPDFClick);
    m_htmlEditor = feld(QStringLiteral("Label7"), QStringLiteral("HTMLEditor"),
        exeHinweis(QStringLiteral("HTML-Editor")), 410, QStringLiteral("PfadHTML"), &TFrmKonfig::PfadHTMLClick);

    auto* trenner = new QFrame(this);
    trenner->setObjectName(QStringLiteral("Bevel1"));
    trenner->setGeometry(kFeldLinks, 478, kFeldBreite + 62, 2);
    trenner->setStyleSheet(QStringLiteral("QFrame#Bevel1 { background-color: #a8b4c2; }"));

    // The plain button lies under the coloured one, in the same place and with the same caption.
    auto* speichernUnten = new QPushButton(QStringLiteral("Speichern"), this);
    speichernUnten->setObjectName(QStringLiteral("BtnSpeichernPfade"));
    speichernUnten->setGeometry(738, 494, 170, 44);
    connect(speichernUnten, &QPushButton::clicked, this, &TFrmKonfig::BtnSpeichernPfadeClick);
    QPushButton* speichern
        = farbKnopf(this, QStringLiteral("ColorButton6"), QStringLiteral("Speichern"), farben::fahrplanKnopf);
    speichern->setGeometry(738, 494, 170, 44);
    speichern->setDefault(true);
    connect(speichern, &QPushButton::clicked, this, &TFrmKonfig::BtnSpeichernPfadeClick);
    QPushButton* schliessen
        = farbKnopf(this, QStringLiteral("ColorButton7"), QStringLiteral("Schließen"), farben::neutralKnopf);
    schliessen->setGeometry(556, 494, 170, 44);
    connect(schliessen, &QPushButton::clicked, this, &TFrmKonfig::PfadePanelSchliessenClick);

    guarded(m_context.dialogs, [this] { FormCreate(); });
}

QLineEdit* TFrmKonfig::feld(const QString& labelName, const QString& name, const QString& beschriftung, int oben,
    const QString& knopf, void (TFrmKonfig::*handler)())
{
    auto* label = new QLabel(beschriftung, this);
    label->setObjectName(labelName);
    label->setGeometry(kFeldLinks, oben, kFeldBreite + 62, 22);
    label->setFont(fett(10));
    label->setTextFormat(Qt::PlainText);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setGeometry(kFeldLinks, oben + 24, kFeldBreite, 30);
    edit->setStyleSheet(QStringLiteral("QLineEdit#%1 { background: white; border: 1px solid #8899aa;"
                                       " border-radius: 4px; padding: 2px 6px; }"
                                       "QLineEdit#%1:focus { border: 2px solid %2; }")
                            .arg(name, farben::hauptKnopf.name()));
    if (handler) {
        QPushButton* waehlen = farbKnopf(this, knopf, QStringLiteral("..."), farben::hauptKnopf);
        waehlen->setGeometry(kFeldLinks + kFeldBreite + 10, oben + 24, 52, 30);
        waehlen->setToolTip(QStringLiteral("Programm auswählen"));
        connect(waehlen, &QPushButton::clicked, this, handler);
    }
    return edit;
}

void TFrmKonfig::FormCreate()
{
    m_con2.open(m_context.mainDatabaseFile());
    const KonfigFelder gespeichert = leseKonfigFelder(m_con2, m_context.settings);
    m_railworksPfad->setText(gespeichert.railworksPfad);
    m_routesOut->setText(gespeichert.routesOut);
    m_textEditor->setText(gespeichert.textEditor);
    m_bildEditor->setText(gespeichert.bildEditor);
    m_pdfReader->setText(gespeichert.pdfReader);
    m_htmlEditor->setText(gespeichert.htmlEditor);
}

KonfigFelder TFrmKonfig::felder() const
{
    return { m_railworksPfad->text(), m_routesOut->text(), m_textEditor->text(), m_bildEditor->text(),
        m_pdfReader->text(), m_htmlEditor->text() };
}

void TFrmKonfig::waehleProgramm(QLineEdit* feld)
{
    // Start where the program named so far lives, when that folder is there.
    const QString ordner = folderPartOf(feld->text());
    const QString start = !ordner.isEmpty() && folderExists(ordner) ? resolvePath(ordner) : QString();
    const QString gewaehlt = m_context.dialogs.openFileName(QStringLiteral("exe files (*.exe)|*.exe"), start);
    if (!gewaehlt.isEmpty())
        feld->setText(gewaehlt);
}

void TFrmKonfig::PfadExeTSClick()
{
    waehleProgramm(m_railworksPfad);
}

void TFrmKonfig::PfadEditorClick()
{
    waehleProgramm(m_textEditor);
}

void TFrmKonfig::PfadBildProgClick()
{
    waehleProgramm(m_bildEditor);
}

void TFrmKonfig::PfadPDFClick()
{
    waehleProgramm(m_pdfReader);
}

void TFrmKonfig::PfadHTMLClick()
{
    waehleProgramm(m_htmlEditor);
}

void TFrmKonfig::BtnSpeichernPfadeClick()
{
    guarded(m_context.dialogs, [this] {
        switch (speichereKonfiguration(m_con2, m_context.settings, m_context.dialogs, felder())) {
        case SpeicherErgebnis::Gespeichert:
            accept();
            break;
        case SpeicherErgebnis::Abgebrochen:
            reject();
            break;
        case SpeicherErgebnis::Unvollstaendig:
            break;
        }
    });
}

void TFrmKonfig::PfadePanelSchliessenClick()
{
    reject();
}
