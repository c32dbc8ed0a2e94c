/*
 * Keeps one byte per row and lets a single slider edit the selected one. Selecting a row loads its
 * byte into the slider; a slider move writes back to that row.
 */
#include "genome/controls/RowValues.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <algorithm>

#include "genome/controls/ByteSlider.h"

namespace tessaly {

RowValues::RowValues(QAbstractItemView& list, ByteSlider& slider, int rows, QObject* parent)
    : QObject(parent), list_(list), slider_(slider), values_(static_cast<std::size_t>(rows), 0) {
  // The list needs its model already: setting one later replaces the selection model, and this
  // connection would miss the changes.
  connect(list_.selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { ShowSelected(); });
  connect(&slider_, &ByteSlider::storedValueChanged, this, [this] {
    // SetStoredValue clears the slider's moved flag first, so showing a row does not write a
    // rounded value back.
    if (slider_.Moved()) values_[static_cast<std::size_t>(SelectedRow())] = static_cast<std::uint8_t>(slider_.StoredValue());
  });
}

int RowValues::SelectedRow() const {
  const int row = list_.currentIndex().row();
  return row >= 0 && row < static_cast<int>(values_.size()) ? row : 0;
}

void RowValues::SetStoredBytes(const std::uint8_t* values, std::size_t count) {
  std::copy_n(values, std::min(count, values_.size()), values_.begin());
  ShowSelected();
}

void RowValues::StoredBytes(std::uint8_t* values, std::size_t count) const {
  std::copy_n(values_.begin(), std::min(count, values_.size()), values);
}

void RowValues::ShowSelected() {
  slider_.SetStoredValue(values_[static_cast<std::size_t>(SelectedRow())]);
  emit shown();
}

}  // namespace tessaly
