/*
 * Lays out the instinct gene's payload as a member table, which the Gene base class follows to
 * read and write it.
 */
#include "genes/brain/clsInstinct.h"

#include "genes/brain/BrainVocabulary.h"
#include "genome/MemberTable.h"

namespace tessaly {

// The stride of 2 interleaves the arrays: lobe takes bytes 0, 2 and 4, Neu takes 1, 3 and 5, and
// Motor follows at 6.
const MemberTable& clsInstinct::Table() {
  // Each condition's lobe and neurone stand together.
  static const MemberTable table(PayloadSize, {
      Member("lobe", &clsInstinct::lobe).At(0, 2).Range(0, BrainVocabulary::LobeRoleCount - 1),
      Member("Neu", &clsInstinct::Neu).At(1, 2),
      Member("Motor", &clsInstinct::Motor).At(6).Range(0, BrainVocabulary::DecisionCount - 1),
      Member("Reinforcer", &clsInstinct::Reinforcer).At(7),
      Member("Reinforcement", &clsInstinct::Reinforcement).At(8),
  });
  return table;
}

}  // namespace tessaly
