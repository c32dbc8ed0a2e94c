#pragma once

#include <string>
#include <vector>

namespace tessaly {

class Genome;

// A gene that reads or writes a chemical, and the member that names it
// ("Chem", "Chem(2) product", "HalfLife(12)", "Reinforcer").
struct ChemicalUse {
  int slot = 0;
  std::string member;

  bool operator==(const ChemicalUse&) const = default;
};

// Every gene of the genome that names the chemical, in slot order (a gene
// once for each member naming it): receptors and emitters, reactions on
// either side, half-lives entries that differ from the default, initial
// concentrations, stimuli and instinct rewards. Chemical 0 ("<none>") is
// no chemical and has no uses.
std::vector<ChemicalUse> FindChemicalUses(const Genome& genome, int chemical);

}  // namespace tessaly
