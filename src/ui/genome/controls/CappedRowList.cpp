/*
 * Shows a stored value as a list row and reads it back; an empty list selects nothing and gives 0.
 */
#include "genome/controls/CappedRowList.h"

#include <algorithm>

namespace tessaly {

CappedRowList::CappedRowList(QWidget* parent) : QComboBox(parent) {}

void CappedRowList::SetStoredValue(int value) { setCurrentIndex(std::min(value, count() - 1)); }

int CappedRowList::StoredValue() const { return currentIndex() < 0 ? 0 : currentIndex(); }

}  // namespace tessaly
