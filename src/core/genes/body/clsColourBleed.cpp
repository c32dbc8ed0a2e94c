/*
 * Puts Rotation in payload byte 0 and Swap in byte 1, with no range set on either.
 */
#include "genes/body/clsColourBleed.h"

#include "genome/MemberTable.h"

namespace tessaly {

const MemberTable& clsColourBleed::Table() {
  static const MemberTable table(PayloadSize, {
      Member("Rotation", &clsColourBleed::Rotation).At(0),
      Member("Swap", &clsColourBleed::Swap).At(1),
  });
  return table;
}

}  // namespace tessaly
