#pragma once

class QPushButton;
class QWidget;

namespace tessaly {

// A push button with its caption (with its "&" accelerator) and the object
// name of its command, by which tests and the help find it.
QPushButton* MakeButton(const char* name, const char* caption, QWidget* parent);

}  // namespace tessaly
