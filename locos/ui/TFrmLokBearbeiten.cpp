/*
 * Edits the player's data of one loco. FormCreate loads the loco by the name handed over in the
 * database, every text change sets m_geaendert, and darfSchliessen decides at closing whether to
 * save. SchliessenClick and reject both go through darfSchliessen. m_schliesst records that the
 * close has been decided, so a later reject passes without asking again.
 */
#include "locos/ui/TFrmLokBearbeiten.h"

#include "common/AppContext.h"
#include "common/Dialogs.h"
#include "locos/LokBearbeiten.h"
#include "locos/Lokschuppen.h"
#include "locos/ui/LokBild.h"
#include "store/Handover.h"
#include "store/Settings.h"
#include "store/StoredValueNames.h"
#include "ui_TFrmLokBearbeiten.h"

TFrmLokBearbeiten::TFrmLokBearbeiten(AppContext& context, QWidget* parent)
    : QDialog(parent)
    , m_context(context)
    , m_ui(std::make_unique<Ui::TFrmLokBearbeiten>())
{
    m_ui->setupUi(this);
    setFixedSize(size());
    // Every field and memo marks the data changed, including while FormCreate fills them, which is
    // why FormCreate clears the flag at its end.
    for (QLineEdit* feld : { m_ui->Edit1, m_ui->Edit2, m_ui->PDFInput, m_ui->Edit4, m_ui->Edit5 })
        connect(feld, &QLineEdit::textChanged, this, &TFrmLokBearbeiten::EditTrue);
    for (QPlainTextEdit* memo : { m_ui->Memo1, m_ui->Memo2, m_ui->Memo3 })
        connect(memo, &QPlainTextEdit::textChanged, this, &TFrmLokBearbeiten::EditTrue);
    connect(m_ui->ColorButton1, &QPushButton::clicked, this, &TFrmLokBearbeiten::ColorButton1Click);
    connect(m_ui->Schliessen, &QPushButton::clicked, this, &TFrmLokBearbeiten::SchliessenClick);
    guarded(m_context.dialogs, [this] { FormCreate(); });
}

TFrmLokBearbeiten::~TFrmLokBearbeiten() = default;

void TFrmLokBearbeiten::FormCreate()
{
    // The name is kept for the save, which is keyed by it.
    m_lok = leseUebergabeLok(m_context.con);
    const QString rw = Settings::load(m_context.con).RWVerzeichnis;
    const LokDaten lok = Lokschuppen::leseLok(m_context.con, m_lok);
    m_ui->Image2->setPixmap(lokBild(rw, lok.LokoHTML));
    m_ui->Edit1->setText(m_lok);
    m_ui->Edit2->setText(lok.LokoHTML);
    m_ui->PDFInput->setText(lok.UserPDF);
    m_ui->Edit4->setText(lok.LokProvider);
    // Name, provider and category are shown only; darfSchliessen never saves them.
    m_ui->Edit5->setText(storedValueName(lok.LokKategorie));
    m_ui->Memo1->setPlainText(lok.LokInformation);
    m_ui->Memo2->setPlainText(lok.LokHandhabung);
    m_ui->Memo3->setPlainText(lok.Komentar);
    // Filling the fields is no change.
    m_geaendert = false;
    m_userPdf = lok.UserPDF;
}

void TFrmLokBearbeiten::EditTrue()
{
    m_geaendert = true;
}

void TFrmLokBearbeiten::ColorButton1Click()
{
    // A cancelled choice keeps the previous path. Either way the field is set to m_userPdf, so
    // text typed into it by hand is replaced.
    const QString datei = m_context.dialogs.openFileName(tr("PDF-Dateien|*.pdf"), QString());
    if (!datei.isEmpty())
        m_userPdf = datei;
    m_ui->PDFInput->setText(m_userPdf);
}

bool TFrmLokBearbeiten::darfSchliessen(bool abbrechenErlaubt)
{
    if (!m_geaendert)
        return true;
    const DialogAnswer antwort = m_context.dialogs.FrageDialog(tr("Schließen"), tr("Änderungen speichern ?"),
        DialogKind::Confirmation, DialogButtons::YesNo, CaptionSet::jaNein());
    // "Nein" closes without saving and keeps the flag set.
    if (antwort == DialogAnswer::No)
        return true;
    // Closing the question from the frame keeps the window and what was typed.
    if (antwort == DialogAnswer::Cancel && abbrechenErlaubt)
        return false;
    // A failed update keeps the window open with the typed values.
    return guarded(m_context.dialogs, [this] {
        // Only the information folder, the PDF and the three memos are taken from the fields.
        LokAenderung werte;
        werte.LokoHTML = m_ui->Edit2->text();
        werte.UserPDF = m_ui->PDFInput->text();
        werte.LokInformation = m_ui->Memo1->toPlainText();
        werte.LokHandhabung = m_ui->Memo2->toPlainText();
        werte.Komentar = m_ui->Memo3->toPlainText();
        LokBearbeiten::speichere(m_context.con, m_lok, werte);
        // Cleared only after speichere returns, so a failed save leaves it set and the next close
        // asks again.
        m_geaendert = false;
    });
}

void TFrmLokBearbeiten::SchliessenClick()
{
    // As on "Schließen" ever since: only "Nein" leaves without saving, anything else saves.
    if (!darfSchliessen(false))
        return;
    // Set before accept so that a later reject does not ask a second time.
    m_schliesst = true;
    accept();
}

void TFrmLokBearbeiten::reject()
{
    // Closing through the frame (QDialog::closeEvent) and Esc come here.
    if (m_schliesst || darfSchliessen(true)) {
        // Marks the decision so that a repeated reject passes without asking.
        m_schliesst = true;
        QDialog::reject();
    }
}
