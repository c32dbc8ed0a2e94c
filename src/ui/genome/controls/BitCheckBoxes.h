#pragma once

#include <QPointer>
#include <cstdint>
#include <vector>

#include "genome/controls/StoredValueControl.h"

class QCheckBox;
class QString;
class QWidget;

namespace tessaly {

// Check boxes that each show one bit of a byte. The window places the boxes
// it gets from Add wherever its layout wants them.
//
// Byte() gives the covered bits only, so bits without a box become 0 when a
// window takes its values (a window that must keep them combines the boxes
// with other controls through ByteParts).
class BitCheckBoxes : public StoredValueControl {
 public:
  // A new check box over bit `bit` (0..7, least significant first).
  QCheckBox* Add(int bit, const QString& caption, QWidget* parent = nullptr);

  // Ticks each box whose bit is set in `value`.
  void SetByte(std::uint8_t value);
  // The covered bits of the ticked boxes; every other bit is 0.
  std::uint8_t Byte() const;
  void SetStoredValue(int value) override { SetByte(static_cast<std::uint8_t>(value)); }
  int StoredValue() const override { return Byte(); }

  // The box of a bit, or nullptr when the bit has none.
  QCheckBox* Box(int bit) const;

 private:
  struct Entry {
    std::uint8_t mask;
    QPointer<QCheckBox> box;
  };
  std::vector<Entry> entries_;
};

}  // namespace tessaly
