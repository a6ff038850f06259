#pragma once

#include <QDialog>
#include <memory>

struct AppContext;
namespace Ui {
class TFrmLokschuppen;
}

// "Lokschuppen": finds a loco by name, category and provider, shows its picture, data and usage,
// its description and its PDF manual, and leads on to its scenarios, its editing and the manuals.
// The window remembers the loco shown last; the buttons act on it.
class TFrmLokschuppen : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmLokschuppen(AppContext& context, QWidget* parent = nullptr);
    ~TFrmLokschuppen() override;

public Q_SLOTS:
    void ZeigeLok();
    void SucheLok();
    void ClearSuchEdit();
    void ClearAllFields();
    void LokBeschreibung();
    void ColorButton10Click();
    void Lok_PDF();
    void LokBearbeitenClick();
    void ColorButton4Click();
    void ColorButton7Click();
    void Button1Click();
    void ColorButton8Click();
    void ColorButton5Click();
    void Button2Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void setzeMemosSichtbar(bool sichtbar);
    void fuelleLokListe(const QStringList& namen);
    // The actions that need a chosen loco say so and stop otherwise.
    bool lokGewaehlt(bool gefunden);

    AppContext& m_context;
    std::unique_ptr<Ui::TFrmLokschuppen> m_ui;
    // The loco shown last: empty name when no row matched.
    QString m_lok;
    QString m_lokoHtml;
    QString m_lokPdf;
    QString m_userPdf;
    QString m_pdfReader;
    QString m_rwVerzeichnis;
};
