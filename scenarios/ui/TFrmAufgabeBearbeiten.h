#pragma once

#include <QDialog>

struct AppContext;

// The scenario editor: shows one scenario, handed over through TblUebergabe, and keeps the
// player's own data for it.
class TFrmAufgabeBearbeiten : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmAufgabeBearbeiten(AppContext& context, QWidget* parent = nullptr);
    ~TFrmAufgabeBearbeiten() override;

private:
    AppContext& m_context;
};
