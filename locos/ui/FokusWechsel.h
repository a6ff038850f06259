#pragma once

#include <QFocusEvent>

// Whether a field gains or loses the focus to another control of its own window. A message box
// or another window taking the focus, or the window coming back to the front, is no entering or
// leaving of the field.
inline bool wechseltImFenster(const QFocusEvent& event)
{
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}
