#pragma once

// Working a window that runs modally: the test's steps run from the window's
// own event loop, once the window is up.

#include <QApplication>
#include <QTimer>
#include <functional>

namespace tessaly::testing {

// Runs `open`, which shows a modal window of class Window, and `act` on that
// window once it is the active modal window. False when no such window
// came up.
template <class Window>
bool WorkModalWindow(const std::function<void()>& open, const std::function<void(Window&)>& act) {
  bool acted = false;
  QTimer::singleShot(0, [&] {
    if (auto* window = qobject_cast<Window*>(QApplication::activeModalWidget())) {
      acted = true;
      act(*window);
    }
  });
  open();
  return acted;
}

}  // namespace tessaly::testing
