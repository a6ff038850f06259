#pragma once

#include <QComboBox>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

// The window's control of that objectName; a missing one fails the test.
template <typename T> T* control(const QWidget& window, const char* name)
{
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Picks the entry of the drop-down as the player does, so the window reacts as to a click.
inline void chooseItem(QWidget& window, const char* combo, const QString& item)
{
    auto* box = control<QComboBox>(window, combo);
    const int index = box->findText(item);
    ASSERT_GE(index, 0) << item.toStdString();
    box->setCurrentIndex(index);
    Q_EMIT box->activated(index);
}

// The entries of the drop-down, in order.
inline QStringList comboItems(const QWidget& window, const char* combo)
{
    QStringList texts;
    const auto* box = control<QComboBox>(window, combo);
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}
