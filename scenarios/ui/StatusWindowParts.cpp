#include "scenarios/ui/StatusWindowParts.h"

#include "common/ui/ReportList.h"
#include "common/ui/TFrmImageList.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QVBoxLayout* setupListWindow(QDialog& dialog, const QString& caption, const QString& title, int width, int height)
{
    dialog.setWindowTitle(caption);
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog.setFixedSize(width, height);

    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createTitleBand(title, &dialog));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 12, 12, 12);
    body->setSpacing(10);
    layout->addLayout(body, 1);
    return body;
}

QWidget* createTitleBand(const QString& title, QWidget* parent)
{
    auto* band = new QWidget(parent);
    band->setObjectName(QStringLiteral("TitelBand"));
    band->setAutoFillBackground(true);
    QPalette palette = band->palette();
    palette.setColor(QPalette::Window, QColor(236, 241, 248));
    band->setPalette(palette);

    auto* logo = new QLabel(band);
    logo->setObjectName(QStringLiteral("Logo"));
    logo->setPixmap(TFrmImageList::logo());

    auto* titel = new QLabel(title, band);
    titel->setObjectName(QStringLiteral("Titel"));
    QFont font = titel->font();
    font.setPointSize(22);
    font.setBold(true);
    font.setUnderline(true);
    titel->setFont(font);
    titel->setStyleSheet(QStringLiteral("color: rgb(30, 60, 110);"));

    auto* layout = new QHBoxLayout(band);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(24);
    layout->addWidget(logo);
    layout->addWidget(titel, 1);
    return band;
}

QPushButton* createColorButton(const QString& objectName, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    button->setMinimumSize(110, 33);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(
        QStringLiteral("QPushButton { background-color: rgb(214, 226, 242); border: 1px solid rgb(120, 140, 170);"
                       " border-radius: 4px; padding: 4px 14px; }"
                       "QPushButton:hover { background-color: rgb(230, 238, 250); }"
                       "QPushButton:pressed { background-color: rgb(190, 205, 228); }"));
    return button;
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
