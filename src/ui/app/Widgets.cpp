/*
 * Builds a push button with its caption and object name; a given parent owns it.
 */
#include "app/Widgets.h"

#include <QPushButton>

namespace tessaly {

QPushButton* MakeButton(const char* name, const char* caption, QWidget* parent) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

}  // namespace tessaly
