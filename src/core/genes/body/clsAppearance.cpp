/*
 * Lays out the two-byte appearance payload, with Region limited to 0 to 5 and Variety to 0 to 9.
 */
#include "genes/body/clsAppearance.h"

#include "genome/MemberTable.h"

namespace tessaly {

const MemberTable& clsAppearance::Table() {
  static const MemberTable table(PayloadSize, {
      Member("Region", &clsAppearance::Region).At(0).Range(0, 5),
      Member("Variety", &clsAppearance::Variety).At(1).Range(0, 9),
  });
  return table;
}

}  // namespace tessaly
