#pragma once

#include <QDialog>
#include <memory>

struct AppContext;
namespace Ui {
class TFrmLokInfo;
}

// "Lokinformation": the read-only card of one loco, handed over by name in TblUebergabe.Lok, with
// its description and its PDF manual. While the description or the no-information board is shown
// the card's own "Schließen" is hidden, so both are put away before the card closes.
class TFrmLokInfo : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmLokInfo(AppContext& context, QWidget* parent = nullptr);
    ~TFrmLokInfo() override;

public Q_SLOTS:
    void CBtnLokBeschreibungClick();
    void ColorButton4Click();
    void ColorButton8Click();
    void ColorButton5Click();
    void Button2Click();

private:
    void FormCreate();

    AppContext& m_context;
    std::unique_ptr<Ui::TFrmLokInfo> m_ui;
    QString m_lokoHtml;
    QString m_lokPdf;
    QString m_userPdf;
    QString m_pdfReader;
};
