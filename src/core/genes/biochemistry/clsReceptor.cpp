/*
 * Moves the eight bytes of a receptor between the gene and the genome; the first three form the
 * locus address, and reading and writing keep one order.
 */
#include "genes/biochemistry/clsReceptor.h"

#include "genes/biochemistry/LocusVocabulary.h"
#include "genome/Genome.h"
#include "genome/GenomeWriter.h"
#include "genome/MemberVisitor.h"

namespace tessaly {

void clsReceptor::SetMembers(Genome& g) {
  // Only the organ is read with a narrow range, 0 to 1. Tissue and locus may hold any byte, even
  // one beyond the name lists, a case ClampAddress in LocusVocabulary deals with.
  Organ = g.ReadCheckedByte(0, LocusVocabulary::OrganCount - 1);
  Tissue = g.ReadCheckedByte(0, 255);
  Locus = g.ReadCheckedByte(0, 255);
  Chem = g.ReadCheckedByte(0, 255);
  Threshold = g.ReadCheckedByte(0, 255);
  Nominal = g.ReadCheckedByte(0, 255);
  Gain = g.ReadCheckedByte(0, 255);
  Flags = g.ReadCheckedByte(0, 255);
}

void clsReceptor::WritePayload(GenomeWriter& g) const {
  g.AppendByte(Organ);
  g.AppendByte(Tissue);
  g.AppendByte(Locus);
  g.AppendByte(Chem);
  g.AppendByte(Threshold);
  g.AppendByte(Nominal);
  g.AppendByte(Gain);
  g.AppendByte(Flags);
}

void clsReceptor::VisitMembers(MemberVisitor& v) {
  v.Byte("Organ", Organ);
  v.Byte("Tissue", Tissue);
  v.Byte("Locus", Locus);
  v.Byte("Chem", Chem);
  v.Byte("Threshold", Threshold);
  v.Byte("Nominal", Nominal);
  v.Byte("Gain", Gain);
  v.Byte("Flags", Flags);
}

}  // namespace tessaly
