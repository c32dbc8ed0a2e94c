/*
 * Moves the chemical number and its starting amount between the gene and the genome, one byte
 * each, read and written in the same order.
 */
#include "genes/biochemistry/clsInject.h"

#include "genome/Genome.h"
#include "genome/GenomeWriter.h"
#include "genome/MemberVisitor.h"

namespace tessaly {

void clsInject::SetMembers(Genome& g) {
  Chem = g.ReadCheckedByte(0, 255);
  Conc = g.ReadCheckedByte(0, 255);
}

void clsInject::WritePayload(GenomeWriter& g) const {
  g.AppendByte(Chem);
  g.AppendByte(Conc);
}

void clsInject::VisitMembers(MemberVisitor& v) {
  v.Byte("Chem", Chem);
  v.Byte("Conc", Conc);
}

}  // namespace tessaly
