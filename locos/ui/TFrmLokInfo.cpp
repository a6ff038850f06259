/*
 * Shows one loco's read-only card. FormCreate loads the loco handed over in the database and keeps
 * its information folder, both PDF names and the PDF reader in members for the buttons. The
 * description panel and the no-information panel start hidden. Opening the description hides the
 * close button; ColorButton5 and Button2 put the panels away and show it again.
 */
#include "locos/ui/TFrmLokInfo.h"

#include "common/AppContext.h"
#include "common/Dialogs.h"
#include "common/ui/DialogRahmen.h"
#include "content/StarteProgramm.h"
#include "locos/LokDateien.h"
#include "locos/Lokschuppen.h"
#include "locos/ui/LokBild.h"
#include "store/Handover.h"
#include "store/Settings.h"
#include "store/StoredValueNames.h"
#include "ui_TFrmLokInfo.h"

TFrmLokInfo::TFrmLokInfo(AppContext& context, QWidget* parent)
    : QDialog(parent, dialogRahmen())
    , m_context(context)
    , m_ui(std::make_unique<Ui::TFrmLokInfo>())
{
    m_ui->setupUi(this);
    // No title-bar buttons and no Esc: the window closes through its own "Schließen".
    setzeDialogRahmen(*this, windowTitle());
    ignoriereEsc(*this);
    setFixedSize(size());
    connect(m_ui->CBtnLokBeschreibung, &QPushButton::clicked, this, &TFrmLokInfo::CBtnLokBeschreibungClick);
    connect(m_ui->ColorButton4, &QPushButton::clicked, this, &TFrmLokInfo::ColorButton4Click);
    connect(m_ui->ColorButton8, &QPushButton::clicked, this, &TFrmLokInfo::ColorButton8Click);
    connect(m_ui->ColorButton5, &QPushButton::clicked, this, &TFrmLokInfo::ColorButton5Click);
    connect(m_ui->Button2, &QPushButton::clicked, this, &TFrmLokInfo::Button2Click);
    guarded(m_context.dialogs, [this] { FormCreate(); });
}

TFrmLokInfo::~TFrmLokInfo() = default;

void TFrmLokInfo::FormCreate()
{
    // Both panels start hidden; they cover the card only when the description button shows them.
    m_ui->Panel20->hide();
    m_ui->PanelLokInfo->hide();
    const Settings settings = Settings::load(m_context.con);
    m_pdfReader = settings.PDFReader;
    const QString name = leseUebergabeLok(m_context.con);
    const LokDaten lok = Lokschuppen::leseLok(m_context.con, name);
    // Kept for the description and the PDF buttons, which use these values and not the fields.
    m_lokoHtml = lok.LokoHTML;
    m_lokPdf = lok.LokPDF;
    m_userPdf = lok.UserPDF;
    m_ui->Edit2->setText(name);
    m_ui->LabelKategorie->setText(storedValueName(lok.LokKategorie));
    m_ui->LabelProvider->setText(lok.LokProvider);
    m_ui->Memo1->setPlainText(lok.LokInformation);
    m_ui->Memo2->setPlainText(lok.LokHandhabung);
    m_ui->Memo3->setPlainText(lok.Komentar);
    m_ui->Image2->setPixmap(lokBild(settings.RWVerzeichnis, m_lokoHtml));
}

void TFrmLokInfo::CBtnLokBeschreibungClick()
{
    m_ui->PanelLokInfo->show();
    m_ui->PanelLokInfo->raise();
    // Hidden while a panel covers the card, so the card cannot close with a panel open.
    m_ui->ColorButton8->hide();
    guarded(m_context.dialogs, [this] {
        // The folder is read again at each click, unlike the PDF reader taken once in FormCreate.
        const QString rw = Settings::load(m_context.con).RWVerzeichnis;
        // Packed descriptions show their packed pictures too.
        const ContentFile datei = LokDateien::beschreibung(rw, m_lokoHtml);
        // A missing description or one the browser cannot show swaps the description panel for the
        // no-information panel; the close button stays hidden until Button2.
        if (!datei.exists() || !m_ui->WebBrowser1->showContent(datei)) {
            m_ui->PanelLokInfo->hide();
            m_ui->Panel20->show();
            m_ui->Panel20->raise();
        }
    });
}

void TFrmLokInfo::ColorButton4Click()
{
    guarded(m_context.dialogs, [this] {
        const QString rw = Settings::load(m_context.con).RWVerzeichnis;
        // The player's PDF and the loco's own one are both passed; an empty result is reported as
        // no PDF defined.
        const QString datei = LokDateien::pdfDatei(rw, m_userPdf, m_lokPdf);
        if (datei.isEmpty()) {
            m_context.dialogs.message(tr("Für diese Lok ist noch keine PDF definiert !"));
            return;
        }
        // The reader from FormCreate opens the file in a window of its own.
        StarteProgramm(m_context.dialogs, m_pdfReader, datei, StartVariant::OtherWindow);
    });
}

void TFrmLokInfo::ColorButton8Click()
{
    accept();
}

void TFrmLokInfo::ColorButton5Click()
{
    // ColorButton8 is shown again, so the card can be closed.
    m_ui->PanelLokInfo->hide();
    m_ui->ColorButton8->show();
}

void TFrmLokInfo::Button2Click()
{
    // Shows the close button again, which the description button hid before showing this panel.
    m_ui->ColorButton8->show();
    m_ui->Panel20->hide();
}
