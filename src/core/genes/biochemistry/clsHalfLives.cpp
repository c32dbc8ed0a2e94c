#include "genes/biochemistry/clsHalfLives.h"

#include "genome/Genome.h"
#include "genome/MemberVisitor.h"

namespace tessaly {

clsHalfLives::clsHalfLives() {
  GeneType = 1;
  GeneSubType = 3;
  HalfLife.fill(255);
  HalfLife[255] = 0;
}

void clsHalfLives::SetMembers(Genome& g) {
  for (auto& value : HalfLife) value = g.ReadCheckedByte(0, 255);
}

void clsHalfLives::WritePayload(Genome& g) {
  for (std::uint8_t value : HalfLife) g.AppendByte(value);
}

void clsHalfLives::VisitMembers(MemberVisitor& v) { v.ByteArray("HalfLife", HalfLife.data(), HalfLife.size()); }

}  // namespace tessaly
