/*
 * Runs a group of exclusive option buttons as one stored index and one Tab stop. A button's group
 * id equals its position in the vector, so the checked id is the value, and a toggle places the
 * Tab stop again.
 */
#include "genome/controls/OptionButtons.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace tessaly {

namespace {

void MoveTabStopToChecked(const QButtonGroup& group) {
  const QList<QAbstractButton*> buttons = group.buttons();
  QAbstractButton* stop = group.checkedButton();
  if (stop == nullptr && !buttons.isEmpty()) stop = buttons.first();
  for (QAbstractButton* button : buttons) button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace

void KeepTabStopOnChecked(QButtonGroup& group) {
  QObject::connect(&group, &QButtonGroup::buttonToggled, &group, [&group] { MoveTabStopToChecked(group); });
  MoveTabStopToChecked(group);
}

OptionButtons::OptionButtons(QObject* owner) : group_(new QButtonGroup(owner)) { KeepTabStopOnChecked(*group_); }

QRadioButton* OptionButtons::Add(const QString& caption, QWidget* parent) {
  auto* button = new QRadioButton(caption, parent);
  // Count() is still the old size here, so the first button gets id 0 and the second 1.
  group_->addButton(button, Count());
  buttons_.push_back(button);
  if (Count() == 1) button->setChecked(true);
  // A button added unchecked is no stop of its own.
  MoveTabStopToChecked(*group_);
  return button;
}

QRadioButton* OptionButtons::Button(int index) const {
  return index >= 0 && index < Count() ? buttons_[static_cast<std::size_t>(index)] : nullptr;
}

void OptionButtons::SetStoredValue(int value) {
  if (QRadioButton* button = Button(value)) {
    button->setChecked(true);
    return;
  }
  // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while the
  // buttons are cleared.
  group_->setExclusive(false);
  for (QRadioButton* button : buttons_) button->setChecked(false);
  group_->setExclusive(true);
}

int OptionButtons::StoredValue() const { return group_->checkedId() < 0 ? 0 : group_->checkedId(); }

}  // namespace tessaly
