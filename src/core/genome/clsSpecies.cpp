#include "genome/clsSpecies.h"

#include "genome/Genome.h"
#include "genome/GenomeWriter.h"
#include "genome/MemberVisitor.h"

namespace tessaly {

clsSpecies::clsSpecies() {
  SwitchOn = 0;
  Mutability = 0;
}

namespace {
// Monikers are kept as raw bytes; a moniker of another length is written as
// its first four bytes, padded with zero bytes.
void AppendMoniker(GenomeWriter& g, const std::string& moniker) {
  for (std::size_t i = 0; i < 4; ++i) g.AppendByte(i < moniker.size() ? static_cast<std::uint8_t>(moniker[i]) : 0);
}
std::string ReadMoniker(Genome& g) {
  std::string moniker;
  for (int i = 0; i < 4; ++i) moniker.push_back(static_cast<char>(g.ReadCheckedByte(0, 255)));
  return moniker;
}
}  // namespace

void clsSpecies::SetMembers(Genome& g) {
  Genus = g.ReadCheckedByte(0, 3);
  Mum = ReadMoniker(g);
  Dad = ReadMoniker(g);
}

void clsSpecies::WritePayload(GenomeWriter& g) const {
  g.AppendByte(Genus);
  AppendMoniker(g, Mum);
  AppendMoniker(g, Dad);
}

void clsSpecies::VisitMembers(MemberVisitor& v) {
  v.Byte("Genus", Genus);
  v.Text("Mum", Mum);
  v.Text("Dad", Dad);
}

}  // namespace tessaly
