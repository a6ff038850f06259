#pragma once

#include <QDialog>
#include <memory>

struct AppContext;
namespace Ui {
class TFrmWasNeu;
}

// "Was ist neu": the scenarios the last update runs added. The player ticks rows and bookmarks
// them, marks them deleted or just takes them over; every action clears the new mark, so the
// rows leave the list.
class TFrmWasNeu : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmWasNeu(AppContext& context, QWidget* parent = nullptr);
    ~TFrmWasNeu() override;

public Q_SLOTS:
    void ColorButton1Click();
    void ColorButton4Click();
    void ColorButton5Click();
    void SelektierteVormerkenClick();
    void SelektierteLoeschenClick();
    void ColorButton6Click();
    void ListView1ColumnClick(int column);

private:
    void FormCreate();
    // The full fill shows the creation stamps in their display form, the plain fill as stored.
    void fuelleVoll();
    void fuelleEinfach();

    AppContext& m_context;
    std::unique_ptr<Ui::TFrmWasNeu> m_ui;
};
