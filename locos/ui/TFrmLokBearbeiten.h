#pragma once

#include <QDialog>
#include <memory>

struct AppContext;
namespace Ui {
class TFrmLokBearbeiten;
}

// "Lok Bearbeiten": the player's data of one loco (information folder, own PDF, three free
// texts), handed over by name in TblUebergabe.Lok. Closing with changes asks whether to save them,
// through "Schließen" as well as through the window's frame.
class TFrmLokBearbeiten : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmLokBearbeiten(AppContext& context, QWidget* parent = nullptr);
    ~TFrmLokBearbeiten() override;

    bool geaendert() const { return m_geaendert; }

public Q_SLOTS:
    void EditTrue();
    void ColorButton1Click();
    void SchliessenClick();
    // Esc and the frame's close box: they ask like "Schließen".
    void reject() override;

private:
    void FormCreate();
    // Asks about unsaved changes and saves on "Ja"; false when the window is to stay open.
    bool darfSchliessen(bool abbrechenErlaubt);

    AppContext& m_context;
    std::unique_ptr<Ui::TFrmLokBearbeiten> m_ui;
    QString m_lok;
    bool m_geaendert = false;
    QString m_userPdf;
    bool m_schliesst = false;
};
