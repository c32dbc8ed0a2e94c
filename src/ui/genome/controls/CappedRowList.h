#pragma once

#include <QComboBox>

#include "genome/controls/StoredValueControl.h"

namespace tessaly {

// A drop-down list whose selected row is a stored value, a value past the
// rows showing at the last row (the rule editor's tokens: a byte without a
// token shows as "<ERROR>", and is given back as that row).
class CappedRowList : public QComboBox, public StoredValueControl {
  Q_OBJECT

 public:
  explicit CappedRowList(QWidget* parent = nullptr);

  void SetStoredValue(int value) override;
  // The selected row, 0 when none is.
  int StoredValue() const override;
};

}  // namespace tessaly
