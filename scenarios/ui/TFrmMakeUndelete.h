#pragma once

#include <QDialog>
#include <QString>
#include <memory>

struct AppContext;

namespace Ui {
class TFrmMakeUndelete;
}

// "Gelöschte Aufgaben wiederherstellen": the scenarios marked deleted. A double-click restores one
// (and opens it in the scenario editor) or removes it for good, folder and row.
class TFrmMakeUndelete : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmMakeUndelete(AppContext& context, QWidget* parent = nullptr);
    ~TFrmMakeUndelete() override;

public Q_SLOTS:
    void ZeigeGeloeschteAufgaben();
    void ListView1DblClick();
    void ListView1ColumnClick(int column);
    void ColorButton1Click();

    // The window has no close box; Esc must not close it either.
    void reject() override;

private:
    void FormCreate();
    void entferne(const QString& id);

    std::unique_ptr<Ui::TFrmMakeUndelete> m_ui;
    AppContext& m_context;
    QString m_rwVerzeichnis;
};
