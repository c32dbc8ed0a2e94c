/*
 * Lays out the two-byte pigment payload, with Pigment limited to 0 to 2 and Intensity given no
 * range.
 */
#include "genes/body/clsColour.h"

#include "genome/MemberTable.h"

namespace tessaly {

const MemberTable& clsColour::Table() {
  static const MemberTable table(PayloadSize, {
      Member("Pigment", &clsColour::Pigment).At(0).Range(0, 2),
      Member("Intensity", &clsColour::Intensity).At(1),
  });
  return table;
}

}  // namespace tessaly
