#pragma once

#include <QDialog>

struct AppContext;
class ReportList;

// "Vorgemerkte Aufgaben": the bookmarked scenarios, kept sorted by the column last clicked. A
// double-click opens the scenario editor; "Übernehmen" clears the bookmark of the ticked rows.
class TFrmVormerkungen : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmVormerkungen(AppContext& context, QWidget* parent = nullptr);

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
    ReportList* m_list = nullptr;
};
