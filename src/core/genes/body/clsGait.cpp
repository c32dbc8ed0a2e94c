/*
 * Puts Drive in payload byte 0 and the eight Anim entries in bytes 1 to 8, each limited to 0 to
 * 99.
 */
#include "genes/body/clsGait.h"

#include "genome/MemberTable.h"

namespace tessaly {

const MemberTable& clsGait::Table() {
  static const MemberTable table(PayloadSize, {
      Member("Drive", &clsGait::Drive).At(0).Range(0, 7),
      Member("Anim", &clsGait::Anim).At(1).Range(0, 99),
  });
  return table;
}

}  // namespace tessaly
