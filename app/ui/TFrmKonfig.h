#pragma once

#include "common/AppContext.h"
#include "app/Konfiguration.h"
#include "store/Database.h"

#include <QDialog>

class QLineEdit;

// The path configuration: the simulator's program file, the folder for moved-out routes and the
// four external programs. Created once at start and shown whenever the main window asks for it;
// the fields keep what was last typed, saved or not.
class TFrmKonfig : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmKonfig(AppContext& context, QWidget* parent = nullptr);

    KonfigFelder felder() const;

public Q_SLOTS:
    void PfadExeTSClick();
    void PfadEditorClick();
    void PfadBildProgClick();
    void PfadPDFClick();
    void PfadHTMLClick();
    void BtnSpeichernPfadeClick();
    void PfadePanelSchliessenClick();

private:
    void FormCreate();
    // A label, its one-line field and, with a handler, the "..." button that picks a program.
    QLineEdit* feld(const QString& labelName, const QString& name, const QString& beschriftung, int oben,
        const QString& knopf, void (TFrmKonfig::*handler)());
    void waehleProgramm(QLineEdit* feld);

    AppContext& m_context;
    Database m_con2;
    QLineEdit* m_railworksPfad = nullptr;
    QLineEdit* m_routesOut = nullptr;
    QLineEdit* m_textEditor = nullptr;
    QLineEdit* m_bildEditor = nullptr;
    QLineEdit* m_pdfReader = nullptr;
    QLineEdit* m_htmlEditor = nullptr;
};
