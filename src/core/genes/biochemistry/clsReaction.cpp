/*
 * Interleaves four count and chemical pairs in the payload, then adds the rate.
 */
#include "genes/biochemistry/clsReaction.h"

#include "genome/MemberTable.h"

namespace tessaly {

// A stride of 2 puts Conc at bytes 0, 2, 4, 6 and Chem at 1, 3, 5, 7.
const MemberTable& clsReaction::Table() {
  // Counts and chemicals alternate.
  static const MemberTable table(PayloadSize, {
      Member("Conc", &clsReaction::Conc).At(0, 2).Range(1, 8),
      Member("Chem", &clsReaction::Chem).At(1, 2),
      Member("Rate", &clsReaction::Rate).At(8),
  });
  return table;
}

}  // namespace tessaly
