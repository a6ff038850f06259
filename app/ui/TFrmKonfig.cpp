/*
 * Dialog for the stored paths and the language setting. The constructor connects the buttons,
 * hides the list of found simulators and shows the data folder. It then reads the language from
 * its own settings file. FormCreate opens a separate connection m_con2 and fills the six fields
 * from leseKonfigFelder. The browse buttons share waehleProgramm. "Speichern" hands felder() to
 * speichereKonfiguration and closes according to the result, while a language change is written on
 * its own at once.
 */
#include "app/ui/TFrmKonfig.h"
#include "ui_TFrmKonfig.h"

#include "app/FirstStart.h"
#include "common/Dialogs.h"
#include "common/Language.h"
#include "common/ui/DialogRahmen.h"
#include "common/ui/Farben.h"
#include "content/PathResolver.h"

#include <QDir>

TFrmKonfig::TFrmKonfig(AppContext& context, QWidget* parent)
    : QDialog(parent)
    , m_context(context)
    , m_ui(std::make_unique<Ui::TFrmKonfig>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The main window's background, taken over as the window is created.
    QPalette palette = this->palette();
    // Without a parent the fixed background colour from farben is used.
    palette.setColor(QPalette::Window, parent ? parent->palette().color(QPalette::Window) : farben::hintergrund);
    setPalette(palette);
    setAutoFillBackground(true);
    // Only "Schließen" closes the window.
    ignoriereEsc(*this);

    // Two buttons, ColorButton6 and BtnSpeichernPfade, lead to the same save handler.
    const std::pair<QPushButton*, void (TFrmKonfig::*)()> knoepfe[] = {
        { m_ui->PfadExeTS, &TFrmKonfig::PfadExeTSClick },
        { m_ui->PfadEditor, &TFrmKonfig::PfadEditorClick },
        { m_ui->PfadBildProg, &TFrmKonfig::PfadBildProgClick },
        { m_ui->PfadPDF, &TFrmKonfig::PfadPDFClick },
        { m_ui->PfadHTML, &TFrmKonfig::PfadHTMLClick },
        { m_ui->ColorButton6, &TFrmKonfig::BtnSpeichernPfadeClick },
        { m_ui->BtnSpeichernPfade, &TFrmKonfig::BtnSpeichernPfadeClick },
        { m_ui->ColorButton7, &TFrmKonfig::PfadePanelSchliessenClick },
        { m_ui->SimulatorSuchen, &TFrmKonfig::SimulatorSuchenClick },
    };
    for (const auto& [knopf, handler] : knoepfe)
        connect(knopf, &QPushButton::clicked, this, handler);

    m_ui->LabelFunde->hide();
    m_ui->SimulatorFunde->hide();
    // Each list entry shows the folder, and its item data holds the program path, which is what
    // goes into the field.
    connect(m_ui->SimulatorFunde, &QComboBox::activated, this,
        [this](int index) { m_ui->RailworksPfad->setText(m_ui->SimulatorFunde->itemData(index).toString()); });
    m_ui->LabelDatenordner->setText(tr("Daten des Programms: ") + QDir::toNativeSeparators(m_context.programFolder));

    // The language is kept in the settings file beside the databases, apart from the paths; it is
    // stored as soon as it is picked and takes effect at the next start.
    m_ui->Sprache->setCurrentIndex(spracheIndex(readLanguage(m_context.programFolder)));
    connect(m_ui->Sprache, &QComboBox::activated, this, &TFrmKonfig::SpracheChange);

    guarded(m_context.dialogs, [this] { FormCreate(); });
}

// The entries of "Sprache / Language" in their order: Deutsch, English, Automatisch.
int TFrmKonfig::spracheIndex(Language language)
{
    switch (language) {
    case Language::Deutsch:
        return 0;
    case Language::English:
        return 1;
    case Language::Automatisch:
        break;
    }
    // Automatisch, and any value the switch does not match, maps to the third entry.
    return 2;
}

void TFrmKonfig::SpracheChange(int index)
{
    // Inverse of spracheIndex. Any index other than 0 or 1 counts as Automatisch.
    const Language gewaehlt = index == 0 ? Language::Deutsch : index == 1 ? Language::English : Language::Automatisch;
    if (!writeLanguage(m_context.programFolder, gewaehlt)) {
        m_context.dialogs.error(tr("Die Spracheinstellung konnte nicht in %1 gespeichert werden.")
                                    .arg(QDir::toNativeSeparators(languageSettingsFile(m_context.programFolder))));
        // On a failed write the box returns to the stored value, so it never shows a language that
        // was not saved.
        m_ui->Sprache->setCurrentIndex(spracheIndex(readLanguage(m_context.programFolder)));
        return;
    }
    m_context.dialogs.information(tr("Die Sprache wechselt beim nächsten Start des Programms."));
}

TFrmKonfig::~TFrmKonfig() = default;

void TFrmKonfig::FormCreate()
{
    m_con2.open(m_context.mainDatabaseFile());
    const KonfigFelder gespeichert = leseKonfigFelder(m_con2, m_context.settings);
    m_ui->RailworksPfad->setText(gespeichert.railworksPfad);
    m_ui->RoutesOut->setText(gespeichert.routesOut);
    m_ui->TextEditor->setText(gespeichert.textEditor);
    m_ui->BildEditor->setText(gespeichert.bildEditor);
    m_ui->PDFReader->setText(gespeichert.pdfReader);
    m_ui->HTMLEditor->setText(gespeichert.htmlEditor);
}

KonfigFelder TFrmKonfig::felder() const
{
    return { m_ui->RailworksPfad->text(), m_ui->RoutesOut->text(), m_ui->TextEditor->text(), m_ui->BildEditor->text(),
        m_ui->PDFReader->text(), m_ui->HTMLEditor->text() };
}

void TFrmKonfig::waehleProgramm(QLineEdit* feld)
{
    // Start where the program named so far lives, when that folder is there.
    const QString ordner = folderPartOf(feld->text());
    // An empty start folder is used when the field names no folder or that folder is gone.
    const QString start = !ordner.isEmpty() && folderExists(ordner) ? resolvePath(ordner) : QString();
    const QString gewaehlt = m_context.dialogs.openFileName(QStringLiteral("exe files (*.exe)|*.exe"), start);
    // A cancelled file dialog returns an empty name, and then the field keeps its text.
    if (!gewaehlt.isEmpty())
        feld->setText(gewaehlt);
}

void TFrmKonfig::PfadExeTSClick()
{
    waehleProgramm(m_ui->RailworksPfad);
}

void TFrmKonfig::PfadEditorClick()
{
    waehleProgramm(m_ui->TextEditor);
}

void TFrmKonfig::PfadBildProgClick()
{
    waehleProgramm(m_ui->BildEditor);
}

void TFrmKonfig::PfadPDFClick()
{
    waehleProgramm(m_ui->PDFReader);
}

void TFrmKonfig::PfadHTMLClick()
{
    waehleProgramm(m_ui->HTMLEditor);
}

void TFrmKonfig::BtnSpeichernPfadeClick()
{
    guarded(m_context.dialogs, [this] {
        switch (
            speichereKonfiguration(m_con2, m_context.settings, m_context.dialogs, felder(), m_context.programFolder)) {
        case SpeicherErgebnis::Gespeichert:
            accept();
            break;
        case SpeicherErgebnis::Abgebrochen:
            reject();
            break;
        // Keeps the dialog open so the missing entries can be filled in.
        case SpeicherErgebnis::Unvollstaendig:
            break;
        }
    });
}

void TFrmKonfig::PfadePanelSchliessenClick()
{
    reject();
}

void TFrmKonfig::bieteSimulatorenAn(const QList<FoundSimulator>& funde)
{
    // Clearing first keeps repeated searches from adding the same folders twice.
    m_ui->SimulatorFunde->clear();
    for (const FoundSimulator& fund : funde)
        m_ui->SimulatorFunde->addItem(fund.folder, fund.program);
    // Label and list are shown only when something was found. The field takes the first program,
    // which matches the entry the list shows first.
    m_ui->LabelFunde->setVisible(!funde.isEmpty());
    m_ui->SimulatorFunde->setVisible(!funde.isEmpty());
    if (!funde.isEmpty())
        m_ui->RailworksPfad->setText(funde.first().program);
}

void TFrmKonfig::setzeSimulatorPfad(const QString& pfadTS)
{
    m_ui->RailworksPfad->setText(pfadTS);
}

void TFrmKonfig::SimulatorSuchenClick()
{
    guarded(m_context.dialogs, [this] {
        const QList<FoundSimulator> funde = findSimulators(m_suche);
        if (funde.isEmpty()) {
            m_context.dialogs.message(
                tr("Es wurde kein Train Simulator gefunden. Bitte den Pfad zur RailWorks.exe von Hand angeben."));
            return;
        }
        // With several finds the list is offered without asking anything. Only a single find leads
        // to the yes/no question.
        if (funde.size() > 1) {
            bieteSimulatorenAn(funde);
            return;
        }
        // Taken into the field; "Speichern" stores it with the other paths.
        const DialogAnswer antwort = m_context.dialogs.FrageDialog(tr("Festplattenpfade"),
            simulatorGefundenText(funde.first()), DialogKind::Confirmation, DialogButtons::YesNo, CaptionSet::jaNein());
        if (antwort == DialogAnswer::Yes)
            m_ui->RailworksPfad->setText(funde.first().program);
    });
}
