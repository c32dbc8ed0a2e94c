/*
 * Maps check boxes to the bits of a byte through one mask per box. With boxes on bits 0 and 1, the
 * byte 5 ticks only the first, and Byte then gives 1.
 */
#include "genome/controls/BitCheckBoxes.h"

#include <QCheckBox>
#include <stdexcept>

namespace tessaly {

namespace {

std::uint8_t MaskOf(int bit) { return static_cast<std::uint8_t>(1u << bit); }

}  // namespace

QCheckBox* BitCheckBoxes::Add(int bit, const QString& caption, QWidget* parent) {
  if (bit < 0 || bit > 7) throw std::out_of_range("a byte has bits 0 to 7");
  if (Box(bit) != nullptr) throw std::logic_error("the bit already has a check box");
  auto* box = new QCheckBox(caption, parent);
  entries_.push_back(Entry{MaskOf(bit), box});
  return box;
}

void BitCheckBoxes::SetByte(std::uint8_t value) {
  for (const Entry& entry : entries_) {
    // The QPointer turns null when a box is deleted with its parent; such an entry is skipped, and
    // its bit reads as 0.
    if (entry.box) entry.box->setChecked((value & entry.mask) != 0);
  }
}

std::uint8_t BitCheckBoxes::Byte() const {
  unsigned value = 0;
  for (const Entry& entry : entries_) {
    if (entry.box && entry.box->isChecked()) value |= entry.mask;
  }
  return static_cast<std::uint8_t>(value);
}

QCheckBox* BitCheckBoxes::Box(int bit) const {
  if (bit < 0 || bit > 7) return nullptr;
  for (const Entry& entry : entries_) {
    // An entry whose box was deleted does not count, so Add can cover that bit again.
    if (entry.mask == MaskOf(bit) && entry.box) return entry.box;
  }
  return nullptr;
}

}  // namespace tessaly
