#pragma once

#include <QComboBox>

#include "genome/controls/StoredValueControl.h"

namespace tessaly {

// A drop-down list whose selected row is a stored value, a value past the
// rows wrapping round to the row it gives modulo the number of rows (a
// lobe's source lobe of 16 rows, its spread of 4, an instinct's lobe of 8).
class WrappedRowList : public QComboBox, public StoredValueControl {
  Q_OBJECT

 public:
  explicit WrappedRowList(QWidget* parent = nullptr);

  void SetStoredValue(int value) override;
  // The selected row, 0 when none is.
  int StoredValue() const override;
};

}  // namespace tessaly
