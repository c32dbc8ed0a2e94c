/*
 * Moves a pose number and its fixed-length text between the gene and the genome; the text is
 * fitted to 15 characters on writing, so the payload stays 16 bytes.
 */
#include "genes/body/clsPose.h"

#include "genome/Genome.h"
#include "genome/GenomeWriter.h"
#include "genome/MemberVisitor.h"

namespace tessaly {

void clsPose::SetMembers(Genome& g) {
  pose = g.ReadCheckedByte(0, 99);
  PoseString.clear();
  for (std::size_t i = 0; i < PoseLength; ++i) PoseString.push_back(static_cast<char>(g.ReadCheckedByte(32, 90)));
}

// Fifteen "X" are added before the cut, so one expression serves both cases: "AB" becomes "AB" and
// 13 "X", and 20 characters lose the last 5.
std::string clsPose::PaddedPoseString(const std::string& text) {
  return (text + std::string(PoseLength, 'X')).substr(0, PoseLength);
}

void clsPose::WritePayload(GenomeWriter& g) const {
  g.AppendByte(pose);
  // A string of another length is written padded with "X" or cut.
  g.AppendText(PoseString.size() == PoseLength ? PoseString : PaddedPoseString(PoseString));
}

void clsPose::VisitMembers(MemberVisitor& v) {
  v.Byte("pose", pose);
  v.Text("PoseString", PoseString);
}

}  // namespace tessaly
