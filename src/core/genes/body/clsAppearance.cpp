/*
 * Moves the body area and the part set between the gene and the genome, one byte each, with the
 * area read as 0 to 5 and the set as 0 to 9.
 */
#include "genes/body/clsAppearance.h"

#include "genome/Genome.h"
#include "genome/GenomeWriter.h"
#include "genome/MemberVisitor.h"

namespace tessaly {

void clsAppearance::SetMembers(Genome& g) {
  Region = g.ReadCheckedByte(0, 5);
  Variety = g.ReadCheckedByte(0, 9);
}

void clsAppearance::WritePayload(GenomeWriter& g) const {
  g.AppendByte(Region);
  g.AppendByte(Variety);
}

void clsAppearance::VisitMembers(MemberVisitor& v) {
  v.Byte("Region", Region);
  v.Byte("Variety", Variety);
}

}  // namespace tessaly
