/*
 * Maps the receptor gene's eight one-byte fields to payload offsets 0 to 7.
 */
#include "genes/biochemistry/clsReceptor.h"

#include "genes/biochemistry/LocusVocabulary.h"
#include "genome/MemberTable.h"

namespace tessaly {

const MemberTable& clsReceptor::Table() {
  // Only Organ has a range, 0 to 1; the limit of Tissue depends on the organ, and that of Locus on
  // both.
  static const MemberTable table(PayloadSize, {
      Member("Organ", &clsReceptor::Organ).At(0).Range(0, LocusVocabulary::OrganCount - 1),
      Member("Tissue", &clsReceptor::Tissue).At(1),
      Member("Locus", &clsReceptor::Locus).At(2),
      Member("Chem", &clsReceptor::Chem).At(3),
      Member("Threshold", &clsReceptor::Threshold).At(4),
      Member("Nominal", &clsReceptor::Nominal).At(5),
      Member("Gain", &clsReceptor::Gain).At(6),
      Member("Flags", &clsReceptor::Flags).At(7),
  });
  return table;
}

}  // namespace tessaly
