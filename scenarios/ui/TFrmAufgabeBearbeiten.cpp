#include "scenarios/ui/TFrmAufgabeBearbeiten.h"

#include "app/AppContext.h"

TFrmAufgabeBearbeiten::TFrmAufgabeBearbeiten(AppContext& context, QWidget* parent)
    : QDialog(parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("FrmAufgabeBearbeiten"));
    setWindowTitle(QStringLiteral("Aufgabe bearbeiten"));
}

TFrmAufgabeBearbeiten::~TFrmAufgabeBearbeiten() = default;
