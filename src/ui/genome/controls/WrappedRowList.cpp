/*
 * Selects a row by the remainder of the stored value: with 16 rows, 18 selects row 2 and is read
 * back as 2.
 */
#include "genome/controls/WrappedRowList.h"

namespace tessaly {

WrappedRowList::WrappedRowList(QWidget* parent) : QComboBox(parent) {}

// An empty list selects no row, as a remainder by a count of zero is undefined.
void WrappedRowList::SetStoredValue(int value) { setCurrentIndex(count() > 0 ? value % count() : -1); }

int WrappedRowList::StoredValue() const { return currentIndex() < 0 ? 0 : currentIndex(); }

}  // namespace tessaly
