/*
 * Moves a gait number and its eight pose numbers between the gene and the genome, in the same
 * order both ways.
 */
#include "genes/body/clsGait.h"

#include "genome/Genome.h"
#include "genome/GenomeWriter.h"
#include "genome/MemberVisitor.h"

namespace tessaly {

void clsGait::SetMembers(Genome& g) {
  // The range 0 to 7 matches the eight gait rows of the sensorimotor receptor loci, rows 8 to 15.
  Drive = g.ReadCheckedByte(0, 7);
  // Each entry has the same 0 to 99 range as the number of a pose gene.
  Anim[0] = g.ReadCheckedByte(0, 99);
  Anim[1] = g.ReadCheckedByte(0, 99);
  Anim[2] = g.ReadCheckedByte(0, 99);
  Anim[3] = g.ReadCheckedByte(0, 99);
  Anim[4] = g.ReadCheckedByte(0, 99);
  Anim[5] = g.ReadCheckedByte(0, 99);
  Anim[6] = g.ReadCheckedByte(0, 99);
  Anim[7] = g.ReadCheckedByte(0, 99);
}

void clsGait::WritePayload(GenomeWriter& g) const {
  g.AppendByte(Drive);
  g.AppendByte(Anim[0]);
  g.AppendByte(Anim[1]);
  g.AppendByte(Anim[2]);
  g.AppendByte(Anim[3]);
  g.AppendByte(Anim[4]);
  g.AppendByte(Anim[5]);
  g.AppendByte(Anim[6]);
  g.AppendByte(Anim[7]);
}

void clsGait::VisitMembers(MemberVisitor& v) {
  v.Byte("Drive", Drive);
  v.ByteArray("Anim", Anim.data(), Anim.size());
}

}  // namespace tessaly
