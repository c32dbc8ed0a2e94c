#include "genome/controls/ByteRowList.h"

#include <QSignalBlocker>

namespace tessaly {

ByteRowList::ByteRowList(QWidget* parent) : QComboBox(parent) {
  setFocusPolicy(Qt::StrongFocus);
  // Any row chosen replaces a value that had no row.
  connect(this, &QComboBox::currentIndexChanged, this, [this](int row) {
    if (row >= 0) unlisted_.reset();
  });
}

void ByteRowList::SetRow(int row, const QString& unlistedText) {
  if (row >= 0 && row < count()) {
    unlisted_.reset();
    setCurrentIndex(row);
    return;
  }
  unlisted_ = row;
  setPlaceholderText(unlistedText);
  setCurrentIndex(-1);
}

void ByteRowList::SetStoredValue(int value) {
  const int row = !firstRowValue_ ? value : (value == *firstRowValue_ ? 0 : value + 1);
  SetRow(row, unlistedFormat_.arg(value));
}

int ByteRowList::StoredValue() const {
  const int row = Row();
  if (!firstRowValue_) return row;
  return row == 0 ? *firstRowValue_ : row - 1;
}

int ByteRowList::Row() const {
  if (currentIndex() >= 0) return currentIndex();
  return unlisted_.value_or(0);
}

void ByteRowList::ReplaceRows(const std::function<void()>& fill) {
  const int row = currentIndex();
  const QSignalBlocker blocker(this);
  fill();
  setCurrentIndex(row);
}

}  // namespace tessaly
