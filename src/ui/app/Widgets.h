#pragma once

#include <QString>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QWidget;

namespace tessaly {

// A push button with its caption (with its "&" accelerator) and the object
// name of its command, by which tests and the help find it.
QPushButton* MakeButton(const char* name, const char* caption, QWidget* parent);
// The same button, running `command` when it is clicked.
QPushButton* MakeButton(const char* name, const char* caption, QWidget* parent, const std::function<void()>& command);

// An item of a pop-up menu, likewise with its caption and object name,
// running `command`.
QAction* AddMenuItem(QMenu& menu, const char* name, const char* caption, const std::function<void()>& command);

// A label that shows `text` as plain text (a name in it is never taken for
// markup); `name`, when given, is its object name.
QLabel* MakeLabel(const char* name, const QString& text, QWidget* parent);

// A tooltip that shows `text` as it is, on one line, however long, with
// every blank. Qt takes a tooltip that looks like markup for markup, so a
// file name such as "<b>x</b>.gen" is given as markup that spells it out.
QString PlainToolTip(const QString& text);

}  // namespace tessaly
