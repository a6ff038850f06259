/*
 * Shows the loco handed over through the store with its picture, lists the manuals of the
 * catalogue, narrows that list by a search text, and then opens the chosen manual or assigns it to
 * the loco. FormCreate fills the dialog once, and PDFSuchen refills ComboBox1 when the user leaves
 * Edit1. Ergebnis reveals the open and assign buttons. Every list fill runs under a
 * QSignalBlocker, so a fill never counts as a choice and the buttons stay hidden until the user
 * picks a manual. Database and start failures go through guarded with the context's dialogs.
 */
#include "locos/ui/TFrmPDF.h"

#include "common/AppContext.h"
#include "common/Dialogs.h"
#include "common/ui/FocusMove.h"
#include "content/StarteProgramm.h"
#include "locos/Lokschuppen.h"
#include "locos/ManualeKatalog.h"
#include "locos/ui/LokBild.h"
#include "store/Handover.h"
#include "store/Settings.h"
#include "ui_TFrmPDF.h"

#include <QEvent>
#include <QSignalBlocker>

TFrmPDF::TFrmPDF(AppContext& context, QWidget* parent)
    : QDialog(parent)
    , m_context(context)
    , m_ui(std::make_unique<Ui::TFrmPDF>())
{
    m_ui->setupUi(this);
    // The size comes from the layout loaded by setupUi, and fixing it keeps the user from resizing
    // the dialog.
    setFixedSize(size());
    // This placeholder is set before the connect below, so it never reaches Ergebnis.
    m_ui->ComboBox1->setEditText(QStringLiteral("ComboBox1"));
    // eventFilter handles Edit1: a mouse press clears it and leaving it runs the search.
    m_ui->Edit1->installEventFilter(this);
    // Only the user's changes choose a manual: picked from the list or typed.
    connect(m_ui->ComboBox1, &QComboBox::currentTextChanged, this, &TFrmPDF::Ergebnis);
    connect(m_ui->PDFOeffnen, &QPushButton::clicked, this, &TFrmPDF::PDFOeffnenClick);
    connect(m_ui->Zuweisung, &QPushButton::clicked, this, &TFrmPDF::ZuweisungClick);
    connect(m_ui->ColorButton2, &QPushButton::clicked, this, &TFrmPDF::ColorButton2Click);
    // It runs after all the connects, which is safe because FormCreate fills ComboBox1 under a
    // signal blocker.
    guarded(m_context.dialogs, [this] { FormCreate(); });
}

TFrmPDF::~TFrmPDF() = default;

void TFrmPDF::FormCreate()
{
    // Both buttons stay hidden until Ergebnis shows them.
    m_ui->PDFOeffnen->hide();
    m_ui->Zuweisung->hide();
    // The loco is kept in m_lok because ZuweisungClick assigns the manual to it later.
    m_lok = leseUebergabeLok(m_context.con);
    m_ui->Label9->setText(m_lok);
    m_ui->Edit1->setText(m_lok);
    const QString rw = Settings::load(m_context.con).RWVerzeichnis;
    // The picture is built from the RW folder of the settings and the loco's LokoHTML value.
    m_ui->Image2->setPixmap(lokBild(rw, Lokschuppen::leseLok(m_context.con, m_lok).LokoHTML));

    const QStringList namen = ManualeKatalog::anzeigen(m_context.con);
    // The blocker lasts to the end of the method, so neither addItems nor the index changes below
    // reach Ergebnis.
    const QSignalBlocker still(m_ui->ComboBox1);
    m_ui->ComboBox1->addItems(namen);
    m_ui->Label3->setText(ManualeKatalog::zaehlZeileOeffnen(int(namen.size())));
    // With no manuals the combo falls back to the placeholder. Otherwise the first manual is only
    // shown in PDFOpen, and the buttons stay hidden.
    if (namen.isEmpty()) {
        m_ui->ComboBox1->setCurrentIndex(-1);
        m_ui->ComboBox1->setEditText(QStringLiteral("ComboBox1"));
    } else {
        m_ui->ComboBox1->setCurrentIndex(0);
        m_ui->PDFOpen->setText(namen.first());
    }
}

bool TFrmPDF::eventFilter(QObject* watched, QEvent* event)
{
    // Every event, including those of Edit1, is still handed to QDialog's filter, and its result
    // is returned, so nothing is swallowed here.
    if (watched == m_ui->Edit1) {
        // A focus loss searches only when focusMovesWithinWindow accepts the event.
        if (event->type() == QEvent::MouseButtonPress)
            ClearEdit1();
        else if (event->type() == QEvent::FocusOut && focusMovesWithinWindow(*event))
            PDFSuchen();
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmPDF::ClearEdit1()
{
    m_ui->Edit1->clear();
}

void TFrmPDF::PDFSuchen()
{
    guarded(m_context.dialogs, [this] {
        // The catalogue decides how Edit1's text matches the names.
        const QStringList namen = ManualeKatalog::suche(m_context.con, m_ui->Edit1->text());
        const QSignalBlocker still(m_ui->ComboBox1);
        m_ui->ComboBox1->clear();
        m_ui->ComboBox1->addItems(namen);
        // An empty result leaves a blank edit text, unlike the placeholder that FormCreate shows.
        if (namen.isEmpty()) {
            m_ui->ComboBox1->setCurrentIndex(-1);
            m_ui->ComboBox1->clearEditText();
        } else {
            m_ui->ComboBox1->setCurrentIndex(0);
        }
        // The count line uses the search wording, which differs from the one for the full list in
        // FormCreate.
        m_ui->Label3->setText(ManualeKatalog::zaehlZeileSuche(int(namen.size())));
    });
}

void TFrmPDF::Ergebnis()
{
    // PDFOpen mirrors the chosen or typed name, whether or not a manual of that name exists.
    m_ui->PDFOpen->setText(m_ui->ComboBox1->currentText());
    m_ui->PDFOeffnen->show();
    m_ui->Zuweisung->show();
}

void TFrmPDF::PDFOeffnenClick()
{
    guarded(m_context.dialogs, [this] {
        // When no file is found for the name, the method returns without starting the reader.
        const std::optional<QString> datei = ManualeKatalog::pdfDatei(m_context.con, m_ui->ComboBox1->currentText());
        if (!datei)
            return;
        // The reader program is read from the settings on each click.
        StarteProgramm(m_context.dialogs, Settings::load(m_context.con).PDFReader, *datei, StartVariant::OtherWindow);
    });
}

void TFrmPDF::ZuweisungClick()
{
    guarded(m_context.dialogs, [this] {
        // A returned text is shown to the user; no text means there is nothing to report.
        const std::optional<QString> meldung
            = ManualeKatalog::weiseZu(m_context.con, m_lok, m_ui->ComboBox1->currentText());
        if (meldung)
            m_context.dialogs.message(*meldung);
    });
}

void TFrmPDF::ColorButton2Click()
{
    // Only this button closes the dialog with accept.
    accept();
}
