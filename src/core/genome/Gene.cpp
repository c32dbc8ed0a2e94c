#include "genome/Gene.h"

#include "genome/GeneView.h"
#include "genome/Genome.h"

namespace tessaly {

void Gene::GetMembers(Genome& genome) {
  if (IsOpen && View != nullptr) View->GetControls();
  genome.WriteGeneHeader(*this);
  WritePayload(genome);
}

}  // namespace tessaly
