/*
 * Places the chemical at payload byte 0 and its starting amount at byte 1, both without a range.
 */
#include "genes/biochemistry/clsInject.h"

#include "genome/MemberTable.h"

namespace tessaly {

const MemberTable& clsInject::Table() {
  static const MemberTable table(PayloadSize, {
      Member("Chem", &clsInject::Chem).At(0),
      Member("Conc", &clsInject::Conc).At(1),
  });
  return table;
}

}  // namespace tessaly
