#pragma once

#include <vector>

#include "genome/controls/StoredValueControl.h"

namespace tessaly {

// One byte shown by several value controls, each over some of its bits (the
// emitter's flags: check boxes over bits 0 and 2, option buttons over bit
// 1). A part at `shift` with `mask` shows (byte >> shift) & mask and gives
// its value back in the same place; bits no part covers become 0.
class ByteParts : public StoredValueControl {
 public:
  void Add(StoredValueControl& part, int shift, int mask);

  void SetStoredValue(int value) override;
  int StoredValue() const override;

 private:
  struct Part {
    StoredValueControl* control;
    int shift;
    int mask;
  };
  std::vector<Part> parts_;
};

}  // namespace tessaly
