/*
 * Reads, writes and visits the 256 half-life bytes as one block, with the array index as the
 * chemical number.
 */
#include "genes/biochemistry/clsHalfLives.h"

#include "genome/Genome.h"
#include "genome/GenomeWriter.h"
#include "genome/MemberVisitor.h"

namespace tessaly {

// Chemical 255 is the one exception to the starting value of 255.
clsHalfLives::clsHalfLives() {
  HalfLife.fill(255);
  HalfLife[255] = 0;
}

void clsHalfLives::SetMembers(Genome& g) {
  g.ReadBytes(HalfLife.data(), HalfLife.size());
}

void clsHalfLives::WritePayload(GenomeWriter& g) const {
  g.AppendBytes(HalfLife.data(), HalfLife.size());
}

void clsHalfLives::VisitMembers(MemberVisitor& v) { v.ByteArray("HalfLife", HalfLife.data(), HalfLife.size()); }

}  // namespace tessaly
