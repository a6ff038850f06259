#include "scenarios/ui/StatusWindowParts.h"

#include "app/ui/Farben.h"
#include "common/ui/ReportList.h"
#include "common/ui/TFrmImageList.h"
#include "scenarios/ui/DialogRahmen.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

QVBoxLayout* setupListWindow(QDialog& dialog, const QString& caption, const QString& title, int width, int height)
{
    setzeDialogRahmen(dialog, caption);
    dialog.setFixedSize(width, height);
    dialog.setAutoFillBackground(true);
    QPalette palette = dialog.palette();
    palette.setColor(QPalette::Window, farben::hintergrund);
    dialog.setPalette(palette);
    dialog.setStyleSheet(QStringLiteral("QPushButton { min-width: 100px; min-height: 26px; }"));

    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createTitleBand(title, &dialog));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(14, 12, 14, 12);
    body->setSpacing(10);
    layout->addLayout(body, 1);
    return body;
}

QWidget* createTitleBand(const QString& title, QWidget* parent)
{
    auto* band = new QFrame(parent);
    band->setObjectName(QStringLiteral("TitelBand"));
    band->setStyleSheet(QStringLiteral("QFrame#TitelBand { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                                       " stop:0 %1, stop:1 %2); border-bottom: 3px solid %3; }")
                            .arg(farben::titelOben.name(), farben::titelUnten.name(), farben::dunkelblau.name()));

    auto* logo = new QLabel(band);
    logo->setObjectName(QStringLiteral("Logo"));
    logo->setPixmap(TFrmImageList::logo());

    QLabel* titel = neuesLabel(band, QStringLiteral("Titel"), title);
    QFont font = titel->font();
    font.setPointSize(22);
    font.setBold(true);
    font.setUnderline(true);
    titel->setFont(font);
    titel->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(farben::dunkelblau.name()));

    auto* layout = new QHBoxLayout(band);
    layout->setContentsMargins(16, 8, 16, 8);
    layout->setSpacing(28);
    layout->addWidget(logo);
    layout->addWidget(titel, 1);
    return band;
}

QStringList checkedCells(const ReportList& list, int column)
{
    QStringList cells;
    for (int row = 0; row < list.rowCount(); ++row) {
        if (list.isChecked(row))
            cells << list.cell(row, column);
    }
    return cells;
}
