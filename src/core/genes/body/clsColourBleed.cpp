/*
 * Moves rotation and swap between the gene and the genome as two full-range bytes; changing their
 * order on one side only would exchange the values.
 */
#include "genes/body/clsColourBleed.h"

#include "genome/Genome.h"
#include "genome/GenomeWriter.h"
#include "genome/MemberVisitor.h"

namespace tessaly {

void clsColourBleed::SetMembers(Genome& g) {
  Rotation = g.ReadCheckedByte(0, 255);
  Swap = g.ReadCheckedByte(0, 255);
}

void clsColourBleed::WritePayload(GenomeWriter& g) const {
  g.AppendByte(Rotation);
  g.AppendByte(Swap);
}

void clsColourBleed::VisitMembers(MemberVisitor& v) {
  v.Byte("Rotation", Rotation);
  v.Byte("Swap", Swap);
}

}  // namespace tessaly
