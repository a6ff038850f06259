#pragma once

#include "common/ui/ReportList.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPair>
#include <QStringList>
#include <gtest/gtest.h>

// The fixed texts of a window: each named label shows exactly its text, each named button exactly
// its caption, which is also its accessible name.
inline void expectFixedTexts(const QWidget& window, const QList<QPair<const char*, QString>>& texts)
{
    for (const auto& [name, text] : texts) {
        const QString objectName = QString::fromLatin1(name);
        if (const auto* label = window.findChild<const QLabel*>(objectName)) {
            EXPECT_EQ(label->text(), text) << name;
        } else if (const auto* button = window.findChild<const QAbstractButton*>(objectName)) {
            EXPECT_EQ(button->text(), text) << name;
            EXPECT_EQ(button->accessibleName(), text) << name;
        } else {
            ADD_FAILURE() << "no label or button " << name;
        }
    }
}

// The captions of the list's columns, in order.
inline QStringList headerTexts(const ReportList& list)
{
    QStringList headers;
    for (int i = 0; i < list.columnCount(); ++i)
        headers << list.headerItem()->text(i);
    return headers;
}

// Every button of the window carries its caption as its accessible name.
inline void expectButtonsNamedByCaption(const QWidget& window)
{
    for (const QAbstractButton* button : window.findChildren<const QAbstractButton*>()) {
        if (!button->text().isEmpty()) {
            EXPECT_EQ(button->accessibleName(), button->text()) << button->objectName().toStdString();
        }
    }
}

// The text of the one label that stands for the control (its buddy).
inline QString buddyText(const QWidget& window, const QWidget* control)
{
    QStringList texts;
    for (const QLabel* label : window.findChildren<const QLabel*>()) {
        if (label->buddy() == control)
            texts << label->text();
    }
    EXPECT_EQ(texts.size(), 1) << control->objectName().toStdString();
    return texts.value(0);
}

// The player presses Esc with the focus on the widget.
inline void pressEscape(QWidget* target)
{
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &escape);
}
