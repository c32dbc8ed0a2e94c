/*
 * Moves a pigment number, read with the range 0 to 2, and its full-byte intensity between the gene
 * and the genome in that order.
 */
#include "genes/body/clsColour.h"

#include "genome/Genome.h"
#include "genome/GenomeWriter.h"
#include "genome/MemberVisitor.h"

namespace tessaly {

void clsColour::SetMembers(Genome& g) {
  Pigment = g.ReadCheckedByte(0, 2);
  Intensity = g.ReadCheckedByte(0, 255);
}

void clsColour::WritePayload(GenomeWriter& g) const {
  g.AppendByte(Pigment);
  g.AppendByte(Intensity);
}

void clsColour::VisitMembers(MemberVisitor& v) {
  v.Byte("Pigment", Pigment);
  v.Byte("Intensity", Intensity);
}

}  // namespace tessaly
