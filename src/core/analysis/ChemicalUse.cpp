/*
 * Walks the genome's slots once and tries each gene against the kinds that can name a chemical,
 * noting the slot and the text of each member that matches. The kinds are told apart by
 * dynamic_cast, and a gene of another kind falls through without an entry. Half-lives are judged
 * by value rather than by name, against a default-constructed gene.
 */
#include "analysis/ChemicalUse.h"

#include "genes/biochemistry/clsEmitter.h"
#include "genes/biochemistry/clsHalfLives.h"
#include "genes/biochemistry/clsInject.h"
#include "genes/biochemistry/clsReaction.h"
#include "genes/biochemistry/clsReceptor.h"
#include "genes/brain/clsInstinct.h"
#include "genes/brain/clsStimulus.h"
#include "genome/Genome.h"

namespace tessaly {

namespace {

std::string Indexed(const char* name, int index) { return std::string(name) + "(" + std::to_string(index) + ")"; }

}  // namespace

std::vector<ChemicalUse> FindChemicalUses(const Genome& genome, int chemical) {
  std::vector<ChemicalUse> uses;
  // The chemical also serves as an index into HalfLife below, so this check has to come before the
  // loop.
  if (chemical <= 0 || chemical > 255) return uses;
  // Built on the first call and kept, as the baseline for the half-lives comparison.
  static const clsHalfLives defaults;
  const auto add = [&uses](int slot, std::string member) { uses.push_back({slot, std::move(member)}); };
  for (int slot = 0; slot < genome.GeneCount; ++slot) {
    const Gene& gene = *genome.Slot(slot);
    if (const auto* receptor = dynamic_cast<const clsReceptor*>(&gene)) {
      if (receptor->Chem == chemical) add(slot, "Chem");
    } else if (const auto* emitter = dynamic_cast<const clsEmitter*>(&gene)) {
      if (emitter->Chem == chemical) add(slot, "Chem");
    } else if (const auto* reaction = dynamic_cast<const clsReaction*>(&gene)) {
      for (int k = 0; k < 4; ++k) {
        if (reaction->Chem[static_cast<std::size_t>(k)] == chemical) {
          // Elements 0 and 1 are the reactants, 2 and 3 the products: a match at k = 2 gives
          // "Chem(2) product". A chemical on both sides gives two entries for the one slot.
          add(slot, Indexed("Chem", k) + (k < 2 ? " reactant" : " product"));
        }
      }
    } else if (const auto* halfLives = dynamic_cast<const clsHalfLives*>(&gene)) {
      const auto c = static_cast<std::size_t>(chemical);
      // The table has an entry for the chemical whether or not the genome changes it, so only a
      // departure from the default counts as a use.
      if (halfLives->HalfLife[c] != defaults.HalfLife[c]) add(slot, Indexed("HalfLife", chemical));
    } else if (const auto* inject = dynamic_cast<const clsInject*>(&gene)) {
      if (inject->Chem == chemical) add(slot, "Chem");
    } else if (const auto* stimulus = dynamic_cast<const clsStimulus*>(&gene)) {
      for (int k = 0; k < 4; ++k) {
        if (stimulus->Chem[static_cast<std::size_t>(k)] == chemical) add(slot, Indexed("Chem", k));
      }
    } else if (const auto* instinct = dynamic_cast<const clsInstinct*>(&gene)) {
      if (instinct->Reinforcer == chemical) add(slot, "Reinforcer");
    }
  }
  return uses;
}

}  // namespace tessaly
