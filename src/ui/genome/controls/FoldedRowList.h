#pragma once

#include <QComboBox>

#include "genome/controls/StoredValueControl.h"

namespace tessaly {

// A drop-down list whose selected row is a stored value; a value past the
// rows is folded onto them: modulo the number of rows (a lobe's 16 source
// lobes, its 4 spreads, an instinct's 8 lobes), or to the last row (the rule
// editor's tokens: a byte without a token shows as "<ERROR>"). The value
// given back is the row.
class FoldedRowList : public QComboBox, public StoredValueControl {
  Q_OBJECT

 public:
  enum class Fold { Modulo, ToLastRow };

  explicit FoldedRowList(Fold fold, QWidget* parent = nullptr);

  void SetStoredValue(int value) override;
  // The selected row, 0 when none is.
  int StoredValue() const override;

 private:
  Fold fold_;
};

}  // namespace tessaly
