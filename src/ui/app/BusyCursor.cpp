/*
 * Pushes and pops Qt's stack of override cursors, so these objects must end in the reverse order
 * of their creation.
 */
#include "app/BusyCursor.h"

#include <QGuiApplication>

namespace tessaly {

BusyCursor::BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }

BusyCursor::~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }

NormalCursor::NormalCursor() {
  while (const QCursor* cursor = QGuiApplication::overrideCursor()) {
    lifted_.push_back(*cursor);
    QGuiApplication::restoreOverrideCursor();
  }
}

NormalCursor::~NormalCursor() {
  // Last lifted, first pushed: the bottom cursor returns to the bottom.
  for (auto cursor = lifted_.rbegin(); cursor != lifted_.rend(); ++cursor) QGuiApplication::setOverrideCursor(*cursor);
}

}  // namespace tessaly
