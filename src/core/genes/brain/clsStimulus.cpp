/*
 * Lays out the stimulus gene's payload as a member table, which the Gene base class follows to
 * read and write it.
 */
#include "genes/brain/clsStimulus.h"

#include "genome/MemberTable.h"

namespace tessaly {

// With a stride of 2, Chem takes bytes 5, 7, 9 and 11 and Amount 6, 8, 10 and 12, which ends the
// 13 bytes.
const MemberTable& clsStimulus::Table() {
  // Each chemical stands before its amount.
  static const MemberTable table(PayloadSize, {
      Member("stimulus", &clsStimulus::stimulus).At(0),
      Member("Significance", &clsStimulus::Significance).At(1),
      Member("Neu", &clsStimulus::Neu).At(2),
      Member("Intensity", &clsStimulus::Intensity).At(3),
      Member("Features", &clsStimulus::Features).At(4),
      Member("Chem", &clsStimulus::Chem).At(5, 2),
      Member("Amount", &clsStimulus::Amount).At(6, 2),
  });
  return table;
}

}  // namespace tessaly
