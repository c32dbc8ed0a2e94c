/*
 * Folds a stored value onto the rows and gives back the row.
 */
#include "genome/controls/FoldedRowList.h"

#include <algorithm>

namespace tessaly {

FoldedRowList::FoldedRowList(Fold fold, QWidget* parent) : QComboBox(parent), fold_(fold) {}

void FoldedRowList::SetStoredValue(int value) {
  // Without this, modulo would divide by zero on an empty list.
  if (count() == 0) {
    setCurrentIndex(-1);
  } else {
    // With 16 rows, 18 selects row 2 by modulo, or row 15 otherwise.
    setCurrentIndex(fold_ == Fold::Modulo ? value % count() : std::min(value, count() - 1));
  }
}

int FoldedRowList::StoredValue() const { return currentIndex() < 0 ? 0 : currentIndex(); }

}  // namespace tessaly
