#pragma once

#include <QObject>
#include <cstdint>
#include <vector>

#include "genome/controls/StoredValueControl.h"

class QAbstractItemView;

namespace tessaly {

class ByteSlider;

// One value for each row of a list, edited one at a time with a slider (the
// half-lives of the 256 chemicals): selecting a row shows its value on the
// slider and never changes it; only the user's move of the slider gives the
// selected row the slider's value.
class RowValues : public QObject, public StoredBytesControl {
  Q_OBJECT

 public:
  RowValues(QAbstractItemView& list, ByteSlider& slider, int rows, QObject* parent = nullptr);

  // The selected row (0 when none is) and its value.
  int SelectedRow() const;
  std::uint8_t ValueOf(int row) const { return values_.at(static_cast<std::size_t>(row)); }

  void SetStoredBytes(const std::uint8_t* values, std::size_t count) override;
  void StoredBytes(std::uint8_t* values, std::size_t count) const override;

 signals:
  // The selected row's value was shown on the slider (also when the slider
  // stayed where it was).
  void shown();

 private:
  void ShowSelected();

  QAbstractItemView& list_;
  ByteSlider& slider_;
  std::vector<std::uint8_t> values_;
};

}  // namespace tessaly
