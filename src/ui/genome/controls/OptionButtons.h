#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "genome/controls/StoredValueControl.h"

class QButtonGroup;
class QRadioButton;
class QWidget;

namespace tessaly {

// Keeps Tab's one stop in an exclusive group of option buttons on the
// checked button (the first when none is), whichever button had the focus
// last; the arrow keys move within the group. Call it once all buttons are
// in the group.
void KeepTabStopOnChecked(QButtonGroup& group);

// A row of exclusive option buttons whose selected index is a stored value.
// A value without a button selects none and is given back as 0, as an
// unselected group always has been. Tab stops at the selected button.
class OptionButtons : public StoredValueControl {
 public:
  explicit OptionButtons(QObject* owner);

  // A new option button for the next index.
  QRadioButton* Add(const QString& caption, QWidget* parent = nullptr);
  QRadioButton* Button(int index) const;
  int Count() const { return static_cast<int>(buttons_.size()); }

  void SetStoredValue(int value) override;
  int StoredValue() const override;

 private:
  QButtonGroup* group_;
  std::vector<QRadioButton*> buttons_;
};

}  // namespace tessaly
