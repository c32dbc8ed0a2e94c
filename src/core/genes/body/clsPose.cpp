#include "genes/body/clsPose.h"

#include "genome/MemberTable.h"

namespace tessaly {

const MemberTable& clsPose::Table() {
  // Each character folds into the alphabet of codes 32 to 90.
  static const MemberTable table(PayloadSize, {
      Member("pose", &clsPose::pose).At(0).Range(0, 99),
      Member("PoseString", &clsPose::PoseString, PoseLength).At(1).Range(32, 90).PaddedWith('X'),
  });
  return table;
}

}  // namespace tessaly
