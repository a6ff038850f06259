#pragma once

#include <QDialog>
#include <memory>

struct AppContext;
namespace Ui {
class TFrmVormerkungen;
}

// "Vorgemerkte Aufgaben": the bookmarked scenarios, kept sorted by the column last clicked. A
// double-click opens the scenario editor; "Übernehmen" clears the bookmark of the ticked rows.
class TFrmVormerkungen : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmVormerkungen(AppContext& context, QWidget* parent = nullptr);
    ~TFrmVormerkungen() override;

public Q_SLOTS:
    void ZeigeVormerkungen();
    void ListView1DblClick();
    void ColorButton1Click();
    void ColorButton2Click();
    void ColorButton3Click();
    void ColorButton4Click();
    void ListView1ColumnClick(int column);

private:
    void FormCreate();

    AppContext& m_context;
    std::unique_ptr<Ui::TFrmVormerkungen> m_ui;
};
