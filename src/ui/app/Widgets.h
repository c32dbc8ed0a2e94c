#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace tessaly {

// A push button with its caption (with its "&" accelerator) and the object
// name of its command, by which tests and the help find it.
QPushButton* MakeButton(const char* name, const char* caption, QWidget* parent);

// A tooltip that shows `text` as it is, on one line. Qt takes a tooltip that
// looks like markup for markup, so a file name such as "<b>x</b>.gen" is
// given as markup that spells it out.
QString PlainToolTip(const QString& text);

}  // namespace tessaly
