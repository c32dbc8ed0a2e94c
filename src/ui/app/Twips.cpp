/*
 * Moves a window so that the space left over on its screen is split evenly on opposite sides.
 */
#include "app/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tessaly {

void CentreWindow(QWidget& window) {
  QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  // The whole screen counts here, including any part that a task bar or dock covers.
  const QRect available = screen->geometry();
  const QSize size = window.frameGeometry().size().isValid() ? window.frameGeometry().size() : window.size();
  window.move(available.x() + (available.width() - size.width()) / 2,
              available.y() + (available.height() - size.height()) / 2);
}

}  // namespace tessaly
