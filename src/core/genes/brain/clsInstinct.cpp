/*
 * Reads, writes and visits the nine bytes of an instinct gene. The payload interleaves each lobe
 * with its neurone, so SetMembers and WritePayload must keep the same alternating order.
 */
#include "genes/brain/clsInstinct.h"

#include "genes/brain/BrainVocabulary.h"
#include "genome/Genome.h"
#include "genome/GenomeWriter.h"
#include "genome/MemberVisitor.h"

namespace tessaly {

void clsInstinct::SetMembers(Genome& g) {
  // The upper bound is inclusive, hence the count less one for an index that starts at 0.
  lobe[0] = g.ReadCheckedByte(0, BrainVocabulary::LobeRoleCount - 1);
  Neu[0] = g.ReadCheckedByte(0, 255);
  lobe[1] = g.ReadCheckedByte(0, BrainVocabulary::LobeRoleCount - 1);
  Neu[1] = g.ReadCheckedByte(0, 255);
  lobe[2] = g.ReadCheckedByte(0, BrainVocabulary::LobeRoleCount - 1);
  Neu[2] = g.ReadCheckedByte(0, 255);
  Motor = g.ReadCheckedByte(0, BrainVocabulary::DecisionCount - 1);
  Reinforcer = g.ReadCheckedByte(0, 255);
  Reinforcement = g.ReadCheckedByte(0, 255);
}

void clsInstinct::WritePayload(GenomeWriter& g) const {
  g.AppendByte(lobe[0]);
  g.AppendByte(Neu[0]);
  g.AppendByte(lobe[1]);
  g.AppendByte(Neu[1]);
  g.AppendByte(lobe[2]);
  g.AppendByte(Neu[2]);
  g.AppendByte(Motor);
  g.AppendByte(Reinforcer);
  g.AppendByte(Reinforcement);
}

void clsInstinct::VisitMembers(MemberVisitor& v) {
  // Visitors get the three lobes together and then the three neurones, not the alternating payload
  // order.
  v.ByteArray("lobe", lobe.data(), lobe.size());
  v.ByteArray("Neu", Neu.data(), Neu.size());
  v.Byte("Motor", Motor);
  v.Byte("Reinforcer", Reinforcer);
  v.Byte("Reinforcement", Reinforcement);
}

}  // namespace tessaly
