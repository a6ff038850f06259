#pragma once

#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

// Whether the event is a field gaining or losing the focus to another control of its own window.
// A message box or another window taking the focus, or the window coming back to the front, is no
// entering or leaving of the field, so search fields neither empty nor search on it.
inline bool focusMovesWithinWindow(const QEvent& event)
{
    if (event.type() != QEvent::FocusIn && event.type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// A window whose search field searches when left opens with the focus on another control. The
// focus the field would get at opening is no entering by the player: the field would keep what it
// shows, and the first click elsewhere would leave it and search for that.
inline void openWithFocusOn(QWidget& control)
{
    control.setFocus(Qt::OtherFocusReason);
}
