#include "genome/clsSpecies.h"

#include "genome/MemberTable.h"

namespace tessaly {

clsSpecies::clsSpecies() {
  SwitchOn = 0;
  Mutability = 0;
}

const MemberTable& clsSpecies::Table() {
  // Monikers are kept as raw bytes; one of another length is written as its
  // first four bytes, padded with zero bytes.
  static const MemberTable table(PayloadSize, {
      Member("Genus", &clsSpecies::Genus).At(0).Range(0, 3),
      Member("Mum", &clsSpecies::Mum, 4).At(1),
      Member("Dad", &clsSpecies::Dad, 4).At(5),
  });
  return table;
}

}  // namespace tessaly
