// Which genes name a chemical, and through which member.

#include <gtest/gtest.h>

#include "analysis/ChemicalUse.h"
#include "genes/biochemistry/clsEmitter.h"
#include "genes/biochemistry/clsHalfLives.h"
#include "genes/biochemistry/clsInject.h"
#include "genes/biochemistry/clsReaction.h"
#include "genes/biochemistry/clsReceptor.h"
#include "genes/brain/clsInstinct.h"
#include "genes/brain/clsStimulus.h"
#include "genome/GeneTypeRegistry.h"
#include "genome/Genome.h"

namespace tessaly {
namespace {

// Makes a gene of the given kind, adds it to the end of the genome and returns a reference to that
// same gene, so a field set through the reference is set in the genome. The cast is unchecked: it
// relies on MakeGene giving a Kind for Kind::Type and Kind::SubType.
template <typename Kind>
Kind& Add(Genome& genome) {
  return static_cast<Kind&>(*genome.AddGene(GeneTypeRegistry::MakeGene(Kind::Type, Kind::SubType)));
}

TEST(ChemicalUseTest, EveryMemberThatNamesTheChemicalInSlotOrder) {
  Genome genome;
  genome.AddGene(GeneTypeRegistry::MakeGene(0, 0));  // a lobe names no chemical
  Add<clsReceptor>(genome).Chem = 7;
  Add<clsEmitter>(genome).Chem = 7;
  auto& reaction = Add<clsReaction>(genome);
  // Slots 0 and 1 are reactants, 2 and 3 products, so 7 is found once on each side, and so is 3.
  reaction.Chem = {7, 3, 3, 7};
  Add<clsHalfLives>(genome).HalfLife[7] = 12;
  Add<clsHalfLives>(genome);  // the default half-life of 7: not a use
  Add<clsInject>(genome).Chem = 7;
  auto& stimulus = Add<clsStimulus>(genome);
  stimulus.Chem = {0, 7, 0, 7};
  Add<clsInstinct>(genome).Reinforcer = 7;
  Add<clsReceptor>(genome).Chem = 8;  // another chemical

  // Each number is the gene's place in the genome, counted from 0 with the lobe as 0. Place 5, the
  // untouched half-lives gene, is missing for that reason.
  const std::vector<ChemicalUse> expected{{1, "Chem"},         {2, "Chem"},         {3, "Chem(0) reactant"},
                                          {3, "Chem(3) product"}, {4, "HalfLife(7)"}, {6, "Chem"},
                                          {7, "Chem(1)"},      {7, "Chem(3)"},      {8, "Reinforcer"}};
  EXPECT_EQ(FindChemicalUses(genome, 7), expected);
  EXPECT_EQ(FindChemicalUses(genome, 3), (std::vector<ChemicalUse>{{3, "Chem(1) reactant"}, {3, "Chem(2) product"}}));
  EXPECT_EQ(FindChemicalUses(genome, 8), (std::vector<ChemicalUse>{{9, "Chem"}}));
  EXPECT_TRUE(FindChemicalUses(genome, 9).empty());
}

TEST(ChemicalUseTest, NoneAndOutOfRangeHaveNoUses) {
  Genome genome;
  Add<clsReceptor>(genome);  // Chem 0, the "<none>" chemical
  Add<clsStimulus>(genome);
  EXPECT_TRUE(FindChemicalUses(genome, 0).empty());
  EXPECT_TRUE(FindChemicalUses(genome, -1).empty());
  // Chemical numbers fit a byte, so 256 is the first one past the end.
  EXPECT_TRUE(FindChemicalUses(genome, 256).empty());
}

}  // namespace
}  // namespace tessaly
