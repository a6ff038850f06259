#pragma once

#include <QDialog>
#include <memory>

struct AppContext;
namespace Ui {
class TFrmAufgabenZurLok;
}

// "Aufgaben zur Lok": every scenario that uses the loco named in TblUebergabe.ID, deleted ones
// included; a double-click opens a scenario in the editor.
class TFrmAufgabenZurLok : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmAufgabenZurLok(AppContext& context, QWidget* parent = nullptr);
    ~TFrmAufgabenZurLok() override;

public Q_SLOTS:
    void ZeigeAufgabenZurLok();
    void ColorButton1Click();

private:
    void FormCreate();

    AppContext& m_context;
    std::unique_ptr<Ui::TFrmAufgabenZurLok> m_ui;
};
