/*
 * Carries a reaction's four count and chemical pairs and its rate between the gene and the genome.
 * Reading and writing must keep the same alternating order, or counts and chemicals would change
 * places.
 */
#include "genes/biochemistry/clsReaction.h"

#include "genome/Genome.h"
#include "genome/GenomeWriter.h"
#include "genome/MemberVisitor.h"

namespace tessaly {

void clsReaction::SetMembers(Genome& g) {
  Conc[0] = g.ReadCheckedByte(1, 8);
  Chem[0] = g.ReadCheckedByte(0, 255);
  Conc[1] = g.ReadCheckedByte(1, 8);
  Chem[1] = g.ReadCheckedByte(0, 255);
  Conc[2] = g.ReadCheckedByte(1, 8);
  Chem[2] = g.ReadCheckedByte(0, 255);
  Conc[3] = g.ReadCheckedByte(1, 8);
  Chem[3] = g.ReadCheckedByte(0, 255);
  Rate = g.ReadCheckedByte(0, 255);
}

void clsReaction::WritePayload(GenomeWriter& g) const {
  g.AppendByte(Conc[0]);
  g.AppendByte(Chem[0]);
  g.AppendByte(Conc[1]);
  g.AppendByte(Chem[1]);
  g.AppendByte(Conc[2]);
  g.AppendByte(Chem[2]);
  g.AppendByte(Conc[3]);
  g.AppendByte(Chem[3]);
  g.AppendByte(Rate);
}

// Visitors get the counts as one array and the chemicals as another, so this order differs from
// the byte order of the payload.
void clsReaction::VisitMembers(MemberVisitor& v) {
  v.ByteArray("Conc", Conc.data(), Conc.size());
  v.ByteArray("Chem", Chem.data(), Chem.size());
  v.Byte("Rate", Rate);
}

}  // namespace tessaly
