/*
 * Finds which lobe a gene is by counting the lobe genes ahead of it, and describes the role that a
 * lobe number stands for. Adding or deleting a lobe gene in an earlier slot therefore shifts the
 * numbers of the later ones, and their roles with them.
 */
#include "genes/brain/LobeRole.h"

#include "genes/brain/BrainVocabulary.h"
#include "genes/brain/clsBrainLobe.h"
#include "genome/Gene.h"
#include "genome/Genome.h"

namespace tessaly {

int LobeNumber(const Genome& genome, const Gene& lobe) {
  int lobes = 0;
  for (int slot = 0; slot < genome.GeneCount; ++slot) {
    const Gene* gene = genome.Slot(slot);
    // Compares addresses and stops before counting, so the gene itself is left out; a copy of it
    // would not match.
    if (gene == &lobe) break;
    if (gene != nullptr && IsKind<clsBrainLobe>(*gene)) ++lobes;
  }
  return lobes;
}

std::string LobeRoleText(int n) {
  using namespace BrainVocabulary;
  if (n < 0 || n >= LobeRoleCount) return "Interneurone lobe.";
  const std::string role = LobeRoleNames[static_cast<std::size_t>(n)];
  switch (n) {
    case 0:
      return role + " (ENOUGH NEUS FOR ALL PERCEPTIBLE LOBES)";
    case 1:
    case 3:
    case 6:
      return role + " (16)";
    case 5:
      // The general sensory lobe has a neurone for each sensory name but "<none>".
      return role + " (" + std::to_string(SensoryCount - 1) + ")";
    default:  // 2, 4, 7
      return role + " (40)";
  }
}

}  // namespace tessaly
