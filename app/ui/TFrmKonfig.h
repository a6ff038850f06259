#pragma once

#include "app/Konfiguration.h"
#include "common/AppContext.h"
#include "common/Language.h"
#include "content/SimulatorLocator.h"
#include "store/Database.h"

#include <QDialog>
#include <memory>

class QLineEdit;
namespace Ui {
class TFrmKonfig;
}

// The path configuration: the simulator's program file, the folder for moved-out routes and the
// four external programs. Created once at start and shown whenever the main window asks for it;
// the fields keep what was last typed, saved or not.
class TFrmKonfig : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmKonfig(AppContext& context, QWidget* parent = nullptr);
    ~TFrmKonfig() override;

    KonfigFelder felder() const;

    // Offers simulators found on this computer in a list above the fields; picking one puts its
    // program into the simulator's field, which starts with the first.
    void bieteSimulatorenAn(const QList<FoundSimulator>& funde);
    // The simulator's field after the path was stored elsewhere (the first start).
    void setzeSimulatorPfad(const QString& pfadTS);
    // Where "Suchen" looks; this computer unless a test gives another.
    void setzeSimulatorSuche(const SimulatorSearch& suche) { m_suche = suche; }

public Q_SLOTS:
    void PfadExeTSClick();
    void PfadEditorClick();
    void PfadBildProgClick();
    void PfadPDFClick();
    void PfadHTMLClick();
    void BtnSpeichernPfadeClick();
    void PfadePanelSchliessenClick();
    void SimulatorSuchenClick(); // "Suchen": looks for the simulator on this computer
    void SpracheChange(int index); // "Sprache / Language": stored for the next start

private:
    void FormCreate();
    void waehleProgramm(QLineEdit* feld);
    static int spracheIndex(Language language);

    AppContext& m_context;
    std::unique_ptr<Ui::TFrmKonfig> m_ui;
    Database m_con2;
    SimulatorSearch m_suche = SimulatorSearch::forThisComputer();
};
