/*
 * Spreads one stored number over a check box and a value control and reads it back; a negative
 * number counts as off and comes back as 0.
 */
#include "genome/controls/SwitchedValue.h"

#include <QCheckBox>

namespace tessaly {

SwitchedValue::SwitchedValue(QCheckBox& box, StoredValueControl& value, int offShown)
    : box_(box), value_(value), offShown_(offShown) {}

void SwitchedValue::SetStoredValue(int value) {
  value_.SetStoredValue(value > 0 ? value : offShown_);
  box_.setChecked(value > 0);
}

int SwitchedValue::StoredValue() const { return box_.isChecked() ? value_.StoredValue() : 0; }

}  // namespace tessaly
