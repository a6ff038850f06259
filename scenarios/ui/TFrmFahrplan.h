#pragma once

#include <QDialog>
#include <memory>

struct AppContext;
namespace Ui {
class TFrmFahrplan;
}

// "Mein Fahrplan": the scenarios in the player's timetable, newest first; a double-click or
// "Jetzt Fahren" opens the scenario editor, and the list is filled again when it closes.
class TFrmFahrplan : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmFahrplan(AppContext& context, QWidget* parent = nullptr);
    ~TFrmFahrplan() override;

public Q_SLOTS:
    void ZeigeFahrplan();
    void ColorButton1Click();
    void ColorButton2Click();
    void ListView1ColumnClick(int column);

private:
    void FormCreate();

    AppContext& m_context;
    std::unique_ptr<Ui::TFrmFahrplan> m_ui;
};
