/*
 * Reads, writes and visits the thirteen bytes of a stimulus gene. The read bounds of 0 to 255
 * admit any byte value, so what SetMembers and WritePayload must agree on is the order.
 */
#include "genes/brain/clsStimulus.h"

#include "genome/Genome.h"
#include "genome/GenomeWriter.h"
#include "genome/MemberVisitor.h"

namespace tessaly {

void clsStimulus::SetMembers(Genome& g) {
  stimulus = g.ReadCheckedByte(0, 255);
  Significance = g.ReadCheckedByte(0, 255);
  Neu = g.ReadCheckedByte(0, 255);
  Intensity = g.ReadCheckedByte(0, 255);
  Features = g.ReadCheckedByte(0, 255);
  // Chemicals and amounts alternate after the five leading bytes: Chem[i] is at offset 5 + 2 * i
  // and its amount follows, so Chem[2] is byte 9.
  Chem[0] = g.ReadCheckedByte(0, 255);
  Amount[0] = g.ReadCheckedByte(0, 255);
  Chem[1] = g.ReadCheckedByte(0, 255);
  Amount[1] = g.ReadCheckedByte(0, 255);
  Chem[2] = g.ReadCheckedByte(0, 255);
  Amount[2] = g.ReadCheckedByte(0, 255);
  Chem[3] = g.ReadCheckedByte(0, 255);
  Amount[3] = g.ReadCheckedByte(0, 255);
}

void clsStimulus::WritePayload(GenomeWriter& g) const {
  g.AppendByte(stimulus);
  g.AppendByte(Significance);
  g.AppendByte(Neu);
  g.AppendByte(Intensity);
  g.AppendByte(Features);
  g.AppendByte(Chem[0]);
  g.AppendByte(Amount[0]);
  g.AppendByte(Chem[1]);
  g.AppendByte(Amount[1]);
  g.AppendByte(Chem[2]);
  g.AppendByte(Amount[2]);
  g.AppendByte(Chem[3]);
  g.AppendByte(Amount[3]);
}

void clsStimulus::VisitMembers(MemberVisitor& v) {
  v.Byte("stimulus", stimulus);
  v.Byte("Significance", Significance);
  v.Byte("Neu", Neu);
  v.Byte("Intensity", Intensity);
  v.Byte("Features", Features);
  // Grouped by member here, so an amount is matched to its chemical by index.
  v.ByteArray("Chem", Chem.data(), Chem.size());
  v.ByteArray("Amount", Amount.data(), Amount.size());
}

}  // namespace tessaly
