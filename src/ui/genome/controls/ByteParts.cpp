/*
 * Spreads a byte over several controls and ORs their values back together. The parts are held by
 * plain pointer and must outlive this object.
 */
#include "genome/controls/ByteParts.h"

namespace tessaly {

void ByteParts::Add(StoredValueControl& part, int shift, int mask) { parts_.push_back(Part{&part, shift, mask}); }

void ByteParts::SetStoredValue(int value) {
  for (const Part& part : parts_) part.control->SetStoredValue((value >> part.shift) & part.mask);
}

int ByteParts::StoredValue() const {
  int value = 0;
  for (const Part& part : parts_) value |= (part.control->StoredValue() & part.mask) << part.shift;
  return value & 0xFF;
}

}  // namespace tessaly
