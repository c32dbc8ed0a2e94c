#pragma once

// The order in which Tab walks a window's controls.

#include <QWidget>

namespace tessaly::testing {

// The next control after `from` that Tab stops at: one that takes the focus
// by Tab, is enabled and is shown in `window` (controls on hidden tab pages
// are skipped).
// The window itself when there is none.
inline QWidget* NextTabStop(QWidget& window, QWidget* from) {
  QWidget* next = from->nextInFocusChain();
  while (next != nullptr && next != &window &&
         !((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && next->isVisibleTo(&window))) {
    next = next->nextInFocusChain();
  }
  return next;
}

}  // namespace tessaly::testing
