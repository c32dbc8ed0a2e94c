/*
 * Maps the emitter gene's eight one-byte fields to payload offsets 0 to 7 through one table shared
 * by all emitters.
 */
#include "genes/biochemistry/clsEmitter.h"

#include "genes/biochemistry/LocusVocabulary.h"
#include "genome/MemberTable.h"

namespace tessaly {

const MemberTable& clsEmitter::Table() {
  // Tissue and Locus carry no range here because their limits depend on the organ; Rate starts at
  // 1, which excludes zero.
  static const MemberTable table(PayloadSize, {
      Member("Organ", &clsEmitter::Organ).At(0).Range(0, LocusVocabulary::OrganCount - 1),
      Member("Tissue", &clsEmitter::Tissue).At(1),
      Member("Locus", &clsEmitter::Locus).At(2),
      Member("Chem", &clsEmitter::Chem).At(3),
      Member("Threshold", &clsEmitter::Threshold).At(4),
      Member("Rate", &clsEmitter::Rate).At(5).Range(1, 255),
      Member("Gain", &clsEmitter::Gain).At(6),
      Member("Flags", &clsEmitter::Flags).At(7),
  });
  return table;
}

}  // namespace tessaly
