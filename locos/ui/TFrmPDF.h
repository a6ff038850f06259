#pragma once

#include <QDialog>
#include <memory>

struct AppContext;
namespace Ui {
class TFrmPDF;
}

// "Lok Anleitungen finden": finds a manual in the catalogue, opens it and assigns it to the loco
// handed over in TblUebergabe.Lok as that loco's catalogue manual.
class TFrmPDF : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmPDF(AppContext& context, QWidget* parent = nullptr);
    ~TFrmPDF() override;

public Q_SLOTS:
    void ClearEdit1();
    void PDFSuchen();
    void Ergebnis();
    void PDFOeffnenClick();
    void ZuweisungClick();
    void ColorButton2Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();

    AppContext& m_context;
    std::unique_ptr<Ui::TFrmPDF> m_ui;
    QString m_lok;
};
