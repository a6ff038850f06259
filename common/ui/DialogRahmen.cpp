/*
 * Builds the common look of the scenario windows. Some functions set a dialog's frame, modality,
 * Esc handling, position and background; others make the band, footer, coloured boxes, labels and
 * fields, each with an object name so that style sheets can address it. setzeFensterAufbau() makes
 * the main layout that fussBand() then extends below the body, so it has to be called first. Each
 * new widget is owned by the given parent or by the layout it is added to.
 */
#include "common/ui/DialogRahmen.h"

#include "common/ui/FarbKasten.h"
#include "common/ui/Farben.h"
#include "common/ui/TitelBand.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>

Qt::WindowFlags dialogRahmen()
{
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

void setzeDialogRahmen(QDialog& dialog, const QString& caption)
{
    // setWindowFlags() goes through setParent() and hides the window, so it is skipped when the
    // constructor already gave these flags.
    if (dialog.windowFlags() != dialogRahmen())
        dialog.setWindowFlags(dialogRahmen());
    dialog.setWindowTitle(caption);
    dialog.setModal(true);
}

namespace {

class EscFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Key events not taken by the focused control travel up to the window, which would reject.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            return true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void ignoriereEsc(QDialog& dialog)
{
    // The filter has the dialog as parent, so it is deleted with the dialog.
    dialog.installEventFilter(new EscFilter(&dialog));
}

void zentriereDialog(QDialog& dialog)
{
    QRect area;
    // The opener is the parent's top-level window, or the active window when the dialog has no
    // parent.
    const QWidget* opener = dialog.parentWidget() ? dialog.parentWidget()->window() : QApplication::activeWindow();
    // The dialog itself (when it is already active) and hidden windows do not count; then the
    // primary screen's free area is used.
    if (opener && opener != &dialog && opener->isVisible())
        area = opener->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // Example: an opener frame at 0,0 sized 1000x800 has centre 499,399; a 400x300 dialog has
    // centre 199,149, so it moves to 300,250. Without an opener or a screen the position is left
    // unchanged.
    if (area.isValid())
        dialog.move(area.center() - dialog.rect().center());
}

void setzeHintergrund(QDialog& dialog, const QString& styleSheet)
{
    // The palette's Window colour fills the background only because auto-fill is on.
    dialog.setAutoFillBackground(true);
    QPalette palette = dialog.palette();
    palette.setColor(QPalette::Window, farben::hintergrund);
    dialog.setPalette(palette);
    // A window whose form brings a sheet of its own paints its background from the sheet, which
    // then has to name the colour.
    if (dialog.objectName().isEmpty())
        dialog.setStyleSheet(styleSheet);
    else
        dialog.setStyleSheet(styleSheet
            + QStringLiteral(" QDialog#%1 { background-color: %2; }")
                  .arg(dialog.objectName(), farben::hintergrund.name()));
}

QString nurLeseStil()
{
    return QStringLiteral("QLineEdit[readOnly=\"true\"], QPlainTextEdit[readOnly=\"true\"] {"
                          " background-color: #eef2f6; color: #1a1a1a; }");
}

QVBoxLayout* setzeFensterAufbau(QDialog& dialog, QWidget* band, QBoxLayout* body)
{
    // Zero margins and spacing let the band touch the window's edges; stretch 1 on the body keeps
    // a footer added later by fussBand() at its natural height.
    auto* haupt = new QVBoxLayout(&dialog);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->setSpacing(0);
    haupt->addWidget(band);
    body->setContentsMargins(14, 12, 14, 12);
    haupt->addLayout(body, 1);
    return haupt;
}

QFrame* titelBand(QWidget* parent, const QString& name)
{
    auto* band = new TitelBand(parent);
    band->setObjectName(name);
    return band;
}

QLabel* bandTitel(QWidget* band, const QString& text, int punkte)
{
    QLabel* titel = neuesLabel(band, QStringLiteral("LabelTitel"), text);
    titel->setStyleSheet(
        QStringLiteral("color: %1; font-size: %2pt; font-weight: bold;").arg(farben::dunkelblau.name()).arg(punkte));
    return titel;
}

QHBoxLayout* fussBand(QVBoxLayout& haupt, const QString& name)
{
    // The layout's parent widget is the dialog, since setzeFensterAufbau() created it on the
    // dialog.
    auto* fuss = new QFrame(haupt.parentWidget());
    fuss->setObjectName(name);
    // The rule names the frame's object name, so the buttons inside keep their own look.
    fuss->setStyleSheet(QStringLiteral("QFrame#%1 { background-color: %2; }").arg(name, farben::fussband.name()));
    auto* layout = new QHBoxLayout(fuss);
    layout->setContentsMargins(14, 10, 14, 10);
    haupt.addWidget(fuss);
    return layout;
}

QFrame* kasten(QWidget* parent, const QString& name, const QColor& farbe)
{
    auto* frame = new FarbKasten(parent);
    frame->setObjectName(name);
    frame->setFarbe(farbe);
    return frame;
}

QLabel* neuesLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // Plain text, so a caption containing "<" is never read as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLineEdit* anzeigeFeld(QWidget* parent, const QString& name, Qt::FocusPolicy fokus)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    // The default StrongFocus lets the player tab into the field and copy from it; Qt::NoFocus
    // skips it.
    edit->setFocusPolicy(fokus);
    return edit;
}

QLabel* bildFeld(QWidget* parent, const QString& name, const QSize& groesse)
{
    QLabel* bild = neuesLabel(parent, name, QString());
    bild->setFixedSize(groesse);
    bild->setAlignment(Qt::AlignCenter);
    bild->setStyleSheet(QStringLiteral("QLabel#%1 { background: white; border: 1px solid #8899aa; }").arg(name));
    return bild;
}

QWidget* mitEinheit(QWidget* parent, QWidget* feld, const QString& einheit)
{
    auto* zeile = new QWidget(parent);
    auto* layout = new QHBoxLayout(zeile);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(feld);
    layout->addWidget(neuesLabel(zeile, QString(), einheit));
    layout->addStretch();
    return zeile;
}

int beschrifteteZeilen(QGridLayout& grid, const QList<std::pair<QString, QWidget*>>& zeilen, Qt::Alignment beschriftung,
    Qt::Alignment feld)
{
    // Rows start at 0 whatever the grid holds already; e.g. three pairs fill rows 0 to 2 and
    // return 3.
    int zeile = 0;
    for (const auto& [text, widget] : zeilen) {
        grid.addWidget(neuesLabel(grid.parentWidget(), QString(), text), zeile, 0, beschriftung);
        grid.addWidget(widget, zeile, 1, feld);
        ++zeile;
    }
    return zeile;
}
