#pragma once

#include "genome/controls/StoredValueControl.h"

class QCheckBox;

namespace tessaly {

// A value a check box switches off (a lobe's rates, where 0 means off): 0
// while the box is clear, the value control's value while it is ticked. A
// stored 0 clears the box and shows `offShown` in the value control.
class SwitchedValue : public StoredValueControl {
 public:
  SwitchedValue(QCheckBox& box, StoredValueControl& value, int offShown);

  void SetStoredValue(int value) override;
  int StoredValue() const override;

 private:
  QCheckBox& box_;
  StoredValueControl& value_;
  int offShown_;
};

}  // namespace tessaly
