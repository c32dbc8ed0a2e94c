#pragma once

// The order in which Tab walks a window's controls.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringList>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <vector>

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

// The option buttons that exclude each other with `button`, itself included.
inline std::vector<QAbstractButton*> OptionGroupOf(QAbstractButton& button) {
  if (QButtonGroup* group = button.group(); group != nullptr && group->exclusive()) {
    const QList<QAbstractButton*> buttons = group->buttons();
    return {buttons.begin(), buttons.end()};
  }
  std::vector<QAbstractButton*> group;
  if (!button.autoExclusive() || button.parentWidget() == nullptr) return {&button};
  for (QAbstractButton* sibling : button.parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
    if (sibling->autoExclusive() && sibling->group() == nullptr) group.push_back(sibling);
  }
  return group;
}

// Whether Tab should stop at an option button: the checked one of its
// group, or the group's first when none is checked.
inline bool IsOptionStop(QAbstractButton& button) {
  const std::vector<QAbstractButton*> group = OptionGroupOf(button);
  const auto checked = std::find_if(group.begin(), group.end(), [](QAbstractButton* b) { return b->isChecked(); });
  return checked != group.end() ? *checked == &button : group.front() == &button;
}

// The controls inside `scope` a user works with from the keyboard, enabled
// and shown: buttons (of an option group only the one Tab should stop at),
// lists, sliders, text and number fields and tab strips.
inline std::vector<QWidget*> KeyboardControls(QWidget& scope) {
  std::vector<QWidget*> controls;
  const auto insideOf = [](const QWidget* widget, auto isContainer) {
    for (const QWidget* p = widget->parentWidget(); p != nullptr; p = p->parentWidget()) {
      if (isContainer(p)) return true;
    }
    return false;
  };
  for (QWidget* widget : scope.findChildren<QWidget*>()) {
    if (!widget->isEnabled() || !widget->isVisibleTo(scope.window())) continue;
    // The parts of a compound control are the control.
    if (insideOf(widget, [](const QWidget* p) {
          return qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
                 qobject_cast<const QTabBar*>(p) || qobject_cast<const QAbstractItemView*>(p);
        })) {
      continue;
    }
    bool control = false;
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      control = qobject_cast<QRadioButton*>(button) == nullptr || IsOptionStop(*button);
    } else if (qobject_cast<QScrollBar*>(widget) != nullptr || qobject_cast<QHeaderView*>(widget) != nullptr) {
      control = false;
    } else {
      control = qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractSlider*>(widget) ||
                qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractItemView*>(widget) ||
                qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QTabBar*>(widget) ||
                qobject_cast<QTextEdit*>(widget);
    }
    if (control) controls.push_back(widget);
  }
  return controls;
}

// Whether `a` comes before `b` when the window is read line by line from the
// top: of the two children of their nearest common parent that hold them,
// the one above (no overlap in height) first, otherwise the one to the left.
inline bool ReadsBefore(const QWidget* a, const QWidget* b) {
  std::vector<const QWidget*> chainA;
  for (const QWidget* w = a; w != nullptr; w = w->parentWidget()) chainA.push_back(w);
  const QWidget* childB = b;
  for (const QWidget* w = b->parentWidget(); w != nullptr; childB = w, w = w->parentWidget()) {
    const auto common = std::find(chainA.begin(), chainA.end(), w);
    if (common == chainA.end()) continue;
    if (common == chainA.begin()) return true;  // b lies inside a
    const QRect ra = (*(common - 1))->geometry();
    const QRect rb = childB->geometry();
    if (ra.bottom() < rb.top()) return true;
    if (rb.bottom() < ra.top()) return false;
    return ra.left() < rb.left();
  }
  return false;
}

inline QString Named(const QWidget* widget) {
  return QStringLiteral("%1 \"%2\"")
      .arg(QString::fromLatin1(widget->metaObject()->className()),
           widget->objectName().isEmpty() ? widget->property("text").toString() : widget->objectName());
}

// Presses Tab from the first control of `scope` in reading order until the
// focus comes back or leaves the scope, and says what is wrong: a control
// Tab never reaches, a stop that is no control (such as an option button
// that is not checked), a step against reading order. Empty when all is
// well. The window must be active.
inline QString TabOrderFault(QWidget& scope) {
  const std::vector<QWidget*> controls = KeyboardControls(scope);
  if (controls.empty()) return QStringLiteral("no controls");
  QWidget* first = *std::min_element(controls.begin(), controls.end(), ReadsBefore);
  first->setFocus(Qt::TabFocusReason);
  if (QApplication::focusWidget() != first) return Named(first) + QStringLiteral(" takes no focus");
  std::vector<QWidget*> stops{first};
  for (std::size_t i = 0; i <= controls.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* now = QApplication::focusWidget();
    if (now == nullptr || now == first || !scope.isAncestorOf(now)) break;
    // A field inside a list or number box is that control.
    for (QWidget* p = now->parentWidget(); p != nullptr && p != &scope; p = p->parentWidget()) {
      if (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p)) now = p;
    }
    if (std::find(stops.begin(), stops.end(), now) != stops.end()) {
      return QStringLiteral("Tab goes round without coming back to ") + Named(first) + QStringLiteral(" (at ") +
             Named(now) + QStringLiteral(")");
    }
    stops.push_back(now);
  }
  for (QWidget* stop : stops) {
    if (std::find(controls.begin(), controls.end(), stop) == controls.end()) {
      return QStringLiteral("Tab stops at ") + Named(stop) + QStringLiteral(", which it should pass");
    }
  }
  for (QWidget* control : controls) {
    if (std::find(stops.begin(), stops.end(), control) == stops.end()) {
      return QStringLiteral("Tab never reaches ") + Named(control);
    }
  }
  for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
    if (!ReadsBefore(stops[i], stops[i + 1])) {
      return QStringLiteral("Tab goes from ") + Named(stops[i]) + QStringLiteral(" back to ") + Named(stops[i + 1]);
    }
  }
  return {};
}

// Checks the last button of every option group in `scope`, as a stored
// value other than the first would.
inline void CheckLastOptions(QWidget& scope) {
  for (QRadioButton* button : scope.findChildren<QRadioButton*>()) {
    const std::vector<QAbstractButton*> group = OptionGroupOf(*button);
    if (group.back() == button && button->isEnabled()) button->setChecked(true);
  }
}

}  // namespace tessaly::testing
