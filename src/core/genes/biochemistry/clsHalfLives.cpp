/*
 * Supplies the default decay bytes and lays all 256 out from payload offset 0.
 */
#include "genes/biochemistry/clsHalfLives.h"

#include "genome/MemberTable.h"

namespace tessaly {

clsHalfLives::clsHalfLives() {
  HalfLife.fill(255);
  // Must follow the fill, which would overwrite this zero with 255.
  HalfLife[255] = 0;
}

const MemberTable& clsHalfLives::Table() {
  static const MemberTable table(PayloadSize, {
      Member("HalfLife", &clsHalfLives::HalfLife).At(0),
  });
  return table;
}

}  // namespace tessaly
