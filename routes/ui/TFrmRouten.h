#pragma once

#include "content/ContentFile.h"

#include <QDialog>
#include <QString>
#include <memory>
#include <optional>

struct AppContext;
struct RouteLists;
struct RouteRecord;
class QLabel;

namespace Ui {
class TFrmRouten;
}

// "Routen mit Aufgaben": find a route by part of its name, its name or its number; see its
// picture, description, map picture, comment and scenario count; list its scenarios and open one
// in the scenario editor. Left only through "Schließen", which saves the comment.
class TFrmRouten : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmRouten(AppContext& context, QWidget* parent = nullptr);
    ~TFrmRouten() override;

    // The number of the route shown; empty when none is.
    const QString& shownRoute() const { return m_nummer; }

public Q_SLOTS:
    void ClearEingabeSuchen();
    void RouteSuchen();
    void ZeigeRouten();
    void ZeigeRoutenNr();
    void GrafikAufrufenClick();
    void EditorAufrufenClick();
    void HTMLInfoClick();
    void RoutenBildClick();
    void AufgabenAnzeigenClick();
    void ColorButton2Click();
    void ColorButton3Click();
    void ColorButton4Click();
    void Button1Click();
    void Button5Click();
    void Button6Click();
    void ListView1Sort(int column);

    // Without a close box, Esc must not close the window past the comment.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void fillLists(const RouteLists& lists);
    void zeigeRoute(const std::optional<RouteRecord>& route, bool byNumber);
    void saveChangedComment();
    bool routeGewaehlt();
    void loadSettings();
    void findPicture();
    // The route map when there is one, else the offer to copy one in.
    void zeigeOderHoleStreckenbild();
    void showRoutePicture(QLabel& image, int defectivePicture);
    void setFixedSizeCentred(int width, int height);

    std::unique_ptr<Ui::TFrmRouten> m_ui;
    AppContext& m_context;
    QString m_rwVerzeichnis;
    QString m_routeOut;
    QString m_nummer;
    QString m_name;
    int m_anzahl = 0;
    // The picture shown (loose or packed), and the path the picture editor is started on.
    ContentFile m_bild;
    QString m_bildPfad;
    // The comment as the memo showed it when the route was shown, to see whether it was changed.
    QString m_kommentarGezeigt;
    // The file the open dialog holds; a cancelled dialog keeps the earlier choice.
    QString m_openDialogFile;
};
