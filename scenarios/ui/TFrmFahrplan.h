#pragma once

#include <QDialog>

struct AppContext;
class ReportList;

// "Mein Fahrplan": the scenarios in the player's timetable, newest first; a double-click or
// "Jetzt Fahren" opens the scenario editor, and the list is filled again when it closes.
class TFrmFahrplan : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmFahrplan(AppContext& context, QWidget* parent = nullptr);

public Q_SLOTS:
    void ZeigeFahrplan();
    void ColorButton1Click();
    void ColorButton2Click();
    void ListView1ColumnClick(int column);

private:
    void FormCreate();

    AppContext& m_context;
    ReportList* m_list = nullptr;
};
