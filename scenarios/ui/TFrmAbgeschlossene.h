#pragma once

#include <QDialog>
#include <memory>

struct AppContext;
namespace Ui {
class TFrmAbgeschlossene;
}

// "Abgeschlossene Aufgaben": the completed scenarios, most recently completed first; a double-click
// opens the scenario editor. The list is not filled again when the editor closes: it shows the
// rows of its opening until the window is opened again.
class TFrmAbgeschlossene : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmAbgeschlossene(AppContext& context, QWidget* parent = nullptr);
    ~TFrmAbgeschlossene() override;

public Q_SLOTS:
    void ZeigeAbgeschlossene();
    void ListView1DblClick();
    void ColorButton1Click();
    void ListView1ColumnClick(int column);

private:
    void FormCreate();

    AppContext& m_context;
    std::unique_ptr<Ui::TFrmAbgeschlossene> m_ui;
};
