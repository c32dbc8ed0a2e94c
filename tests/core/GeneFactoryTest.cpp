// Making genes: ID allocation, the "Name Gene" prompt, the new genome, and
// the descriptive text of a gene.

#include <gtest/gtest.h>

#include <typeinfo>

#include "app/UserPrompts.h"
#include "captions/CaptionTable.h"
#include "genes/biochemistry/clsEmitter.h"
#include "genes/biochemistry/clsInject.h"
#include "genes/biochemistry/clsReceptor.h"
#include "genes/body/clsPose.h"
#include "genome/GeneDescription.h"
#include "genome/GeneFactory.h"
#include "genome/GeneTypeRegistry.h"
#include "genome/Genome.h"
#include "genome/clsSpecies.h"
#include "support/ScriptedPrompts.h"

namespace tessaly {
namespace {

using testing::ScriptedPrompts;

// Compared character by character, including the order of the line break.
const std::string kNoSpareIds = "No spare gene ID's available.\n\rCaptions and annotations will become confused.";

// The ID is set after the gene is in the genome, so tests can build gaps and duplicates. It is
// held in one byte, so id must lie between 0 and 255. The genome keeps the gene, and the returned
// pointer is for access only.
Gene* AddGene(Genome& genome, int type, int subtype, int id) {
  Gene* gene = genome.AddGene(GeneTypeRegistry::MakeGene(type, subtype));
  gene->ID = static_cast<std::uint8_t>(id);
  return gene;
}

TEST(AllocateGeneID, LowestIdUnusedByTheSameKind) {
  struct Existing {
    int type, subtype, id;
  };
  struct Case {
    const char* what;
    std::vector<Existing> genes;
    int type, subtype;
    int expected;
  };
  // Only genes with both the same type and the same subtype take up an ID. With lobes 0, 1 and 3
  // present the answer is the gap, 2, and not 4, one above the highest. A gene that shares only
  // one of the two numbers leaves 0 free.
  const Case cases[] = {
      {"empty genome", {}, 0, 0, 0},
      {"gap among lobes", {{0, 0, 0}, {0, 0, 1}, {0, 0, 3}}, 0, 0, 2},
      {"other kinds do not count", {{0, 0, 0}, {0, 0, 1}, {1, 1, 0}}, 1, 0, 0},
      {"same type, other subtype", {{1, 1, 0}, {1, 1, 1}}, 1, 0, 0},
      {"same subtype, other type", {{2, 0, 0}}, 1, 0, 0},
      {"high IDs leave low ones free", {{2, 3, 255}, {2, 3, 1}}, 2, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Genome genome;
    ScriptedPrompts prompts;
    for (const Existing& e : c.genes) AddGene(genome, e.type, e.subtype, e.id);
    EXPECT_EQ(AllocateGeneID(genome, c.type, c.subtype, prompts), c.expected);
    EXPECT_TRUE(prompts.messages.empty());
  }
}

TEST(AllocateGeneID, AllIdsUsedShowsTheErrorAndGivesZero) {
  Genome genome;
  ScriptedPrompts prompts;
  // Added from 255 down to 0, so the result cannot depend on the genes being in order of ID.
  for (int id = 255; id >= 0; --id) AddGene(genome, 0, 0, id);
  // Zero is also a normal answer, so the message is the only sign that the IDs have run out.
  EXPECT_EQ(AllocateGeneID(genome, 0, 0, prompts), 0);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, kNoSpareIds);
  EXPECT_EQ(prompts.messages[0].code, MessageCode::Stop);
  // Another kind still has every ID free.
  ScriptedPrompts quiet;
  EXPECT_EQ(AllocateGeneID(genome, 1, 0, quiet), 0);
  EXPECT_TRUE(quiet.messages.empty());
}

TEST(GeneTypeRegistry, EveryRowIsTheIdentityItsClassStates) {
  // Each class states its type and subtype once; its genes carry them, the
  // registry's row and factory agree, and IsKind knows it by them.
  for (const GeneKind& kind : GeneTypeRegistry::Kinds()) {
    SCOPED_TRACE(kind.className);
    const std::unique_ptr<Gene> made = kind.make();
    EXPECT_EQ(made->GeneType, kind.type);
    EXPECT_EQ(made->GeneSubType, kind.subtype);
    const std::unique_ptr<Gene> byPair = GeneTypeRegistry::MakeGene(kind.type, kind.subtype);
    const Gene& fromPair = *byPair;
    const Gene& fromRow = *made;
    // Applied to a reference to a polymorphic class, typeid gives the class of the object itself,
    // so this compares the concrete classes made by the two routes.
    EXPECT_EQ(typeid(fromPair), typeid(fromRow));
    // Compares addresses, not contents: Find must return this very row, so two rows with the same
    // type and subtype could not both pass.
    EXPECT_EQ(GeneTypeRegistry::Find(kind.type, kind.subtype), &kind);
  }
  // The loop above only shows that registry and classes agree with each other. These fixed numbers
  // would catch a change made to both at once.
  EXPECT_EQ(clsSpecies::Type, 2);
  EXPECT_EQ(clsSpecies::SubType, 1);
  EXPECT_EQ(clsReceptor::Type, 1);
  EXPECT_EQ(clsReceptor::SubType, 0);
  EXPECT_EQ(clsPose::SubType, 3);
  EXPECT_EQ(std::string(GeneTypeRegistry::Find(clsSpecies::Type, clsSpecies::SubType)->className), "clsSpecies");

  const clsSpecies genus;
  EXPECT_TRUE(IsKind<clsSpecies>(genus));
  EXPECT_FALSE(IsKind<clsReceptor>(genus));
  // By the header, as a file gives it.
  clsEmitter emitter;
  // An emitter is type 1, subtype 1. With its subtype set to 0 it carries the receptor's pair, and
  // IsKind goes by those members and not by the C++ class.
  emitter.GeneSubType = 0;
  EXPECT_TRUE(IsKind<clsReceptor>(emitter));
}

TEST(CreateGeneInteractively, AsksForACaptionAndNamesTheGeneByIdAndKind) {
  Genome genome;
  CaptionTable captions;
  ScriptedPrompts prompts;
  // IDs 0 to 4 are taken among the lobes, so the new lobe must get 5.
  for (int id = 0; id < 5; ++id) AddGene(genome, 0, 0, id);
  // A gene of another kind takes slot 5 but no lobe ID, so the new gene's slot number, 6, differs
  // from its ID, 5.
  AddGene(genome, 1, 1, 0);
  prompts.inputs.push_back("<no caption>");  // the default, accepted with OK

  Gene* gene = CreateGeneInteractively(genome, captions, prompts, 0, 0);
  ASSERT_NE(gene, nullptr);
  ASSERT_EQ(prompts.inputPrompts.size(), 1u);
  EXPECT_EQ(prompts.inputPrompts[0],
            "Enter a caption for new Brain Lobe gene or press 'Ok' for default name '<no caption> - Brain Lobe'");
  EXPECT_EQ(prompts.inputTitles[0], "Name Gene");
  EXPECT_EQ(prompts.inputDefaults[0], "<no caption>");
  EXPECT_EQ(genome.GeneCount, 7);
  EXPECT_EQ(genome.Slot(6), gene);
  EXPECT_EQ(gene->Numeric_ID, 6);
  EXPECT_EQ(gene->GeneType, 0);
  EXPECT_EQ(gene->GeneSubType, 0);
  EXPECT_EQ(gene->ID, 5);
  EXPECT_EQ(gene->Generation, 0);
  // The stored caption is built from the ID in three digits, the text entered, and the name of the
  // kind.
  EXPECT_EQ(captions.GetGeneCaption(0, 0, 5), "005 <no caption> - Brain Lobe");
  EXPECT_TRUE(prompts.messages.empty());
}

TEST(CreateGeneInteractively, TheNewGeneHoldsIdZeroWhileItsIdIsChosen) {
  // The gene is in its slot with ID 0 when the ID is allocated, so the
  // first gene of a kind receives ID 1, as the genus of a new genome does.
  Genome genome;
  CaptionTable captions;
  ScriptedPrompts prompts;
  // The genome is empty, so 0 would be the lowest free ID if the new gene were not counted itself.
  prompts.inputs.push_back("Hunger sensor");
  Gene* gene = CreateGeneInteractively(genome, captions, prompts, 1, 0);
  ASSERT_NE(gene, nullptr);
  EXPECT_EQ(gene->ID, 1);
  EXPECT_EQ(captions.GetGeneCaption(1, 0, 1), "001 Hunger sensor - Receptor");
  EXPECT_EQ(prompts.inputPrompts[0],
            "Enter a caption for new Receptor gene or press 'Ok' for default name '<no caption> - Receptor'");
}

TEST(CreateGeneInteractively, CancelOrEmptyTextMakesNothing) {
  Genome genome;
  CaptionTable captions;
  ScriptedPrompts prompts;
  // One gene is there beforehand, so the count below shows that the existing gene stays and none
  // is added.
  AddGene(genome, 2, 1, 1);
  prompts.inputs.push_back("");  // cleared text, or Cancel: both come back empty
  EXPECT_EQ(CreateGeneInteractively(genome, captions, prompts, 2, 3), nullptr);
  EXPECT_EQ(genome.GeneCount, 1);
  EXPECT_EQ(captions.Count(), 0);
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(prompts.inputPrompts.size(), 1u);
}

TEST(CreateGeneInteractively, RefusesUnknownKindsAndFullTablesWithAMessage) {
  {
    Genome genome;
    CaptionTable captions;
    ScriptedPrompts prompts;
    // Type 1 has no subtype 9. The kind is checked before the user is asked for a caption, so no
    // prompt appears.
    EXPECT_EQ(CreateGeneInteractively(genome, captions, prompts, 1, 9), nullptr);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text,
              "Error: trying to create a gene of type 1 and subtype 9 when no such type or subtype is known to me!");
    EXPECT_TRUE(prompts.inputPrompts.empty());
  }
  {
    Genome genome;
    CaptionTable captions;
    ScriptedPrompts prompts;
    // Fills all the slots. The remainder keeps the number within the one-byte ID, and the repeated
    // IDs do no harm because the full genome is refused before the user is asked.
    for (int i = 0; i < Genome::SlotCount; ++i) AddGene(genome, 2, 6, i % 256);
    EXPECT_EQ(CreateGeneInteractively(genome, captions, prompts, 2, 6), nullptr);
    EXPECT_EQ(genome.GeneCount, Genome::SlotCount);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].code, MessageCode::Stop);
    EXPECT_TRUE(prompts.inputPrompts.empty());
  }
  {
    Genome genome;
    CaptionTable captions;
    ScriptedPrompts prompts;
    // The rows are used up by another kind, 2 and 7, so the caption for a gene of kind 2 and 6
    // would need a row of its own and cannot replace one.
    for (int i = 0; i < CaptionTable::Capacity; ++i) captions.SetGeneCaption(2, 7, i, "x");
    prompts.inputs.push_back("Spot");
    EXPECT_EQ(CreateGeneInteractively(genome, captions, prompts, 2, 6), nullptr);
    // This failure shows only when the caption is stored, after the prompt and after the gene took
    // its slot. The gene must be taken out again, or the genome would hold one without a caption.
    EXPECT_EQ(genome.GeneCount, 0);
    EXPECT_EQ(captions.Count(), CaptionTable::Capacity);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].code, MessageCode::Stop);
  }
}

// Running out of IDs is a warning and not a refusal: the gene is still made, as the 257th, with
// the ID 0 that another lobe already has.
TEST(CreateGeneInteractively, WithNoSpareIdTheGeneSharesIdZero) {
  Genome genome;
  CaptionTable captions;
  ScriptedPrompts prompts;
  for (int id = 0; id < 256; ++id) AddGene(genome, 0, 0, id);
  captions.SetGeneCaption(0, 0, 0, "000 Old - Brain Lobe");
  prompts.inputs.push_back("New");
  Gene* gene = CreateGeneInteractively(genome, captions, prompts, 0, 0);
  ASSERT_NE(gene, nullptr);
  EXPECT_EQ(gene->ID, 0);
  EXPECT_EQ(genome.GeneCount, 257);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, kNoSpareIds);
  // Captions are found by type, subtype and ID, so the new text replaces that of the older gene
  // with ID 0, and the table keeps its single row.
  EXPECT_EQ(captions.GetGeneCaption(0, 0, 0), "000 New - Brain Lobe");
  EXPECT_EQ(captions.Count(), 1);
}

TEST(CreateNewGenome, MakesTheGenusGeneWithIdOneAndTheHeaderCaption) {
  Genome genome;
  CaptionTable captions;
  ScriptedPrompts prompts;
  Gene* gene = CreateNewGenome(genome, captions, prompts);
  ASSERT_NE(gene, nullptr);
  EXPECT_EQ(genome.GeneCount, 1);
  EXPECT_EQ(genome.Slot(0), gene);
  EXPECT_EQ(gene->GeneType, 2);
  EXPECT_EQ(gene->GeneSubType, 1);
  // The gene is in its slot with ID 0 while its ID is chosen, so the first free one is 1.
  EXPECT_EQ(gene->ID, 1);
  EXPECT_EQ(gene->Generation, 0);
  // This caption is fixed: it has no kind name at the end, and the user is not asked for it.
  EXPECT_EQ(captions.GetGeneCaption(2, 1, 1), "001 Header Gene");
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_TRUE(prompts.inputPrompts.empty());

  const GenomeImageResult written = genome.SerialiseGenome();
  ASSERT_TRUE(written.fits);
  const std::uint8_t expected[] = {0x67, 0x65, 0x6E, 0x65, 0x02, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x45,
                                   0x56, 0x45, 0x5F, 0x41, 0x44, 0x41, 0x4D, 0x67, 0x65, 0x6E, 0x64};
  EXPECT_EQ(written.length, 23);
  // Compares only as many bytes of the image as are expected. The length is checked on its own
  // above, since extra bytes at the end would go unnoticed here.
  EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), written.image.begin()));
}

TEST(DescribeGene, TypeAndSubtypeNamesWithDetailOnlyForChemicalsAndPoses) {
  // The names come from callbacks that put the number into the text, so "Chem12" shows both which
  // callback was used and which number it was given.
  DetailNames names;
  names.chemical = [](int n) { return "Chem" + std::to_string(n); };
  names.pose = [](int n) { return "Pose" + std::to_string(n); };

  struct Case {
    int type, subtype;
    bool detailIn;
    std::string text;
    bool detailOut;
  };
  // Receptor, emitter, initial concentration and pose are the four kinds with a detail. For the
  // others the flag comes back false although a detail was asked for.
  const Case cases[] = {
      {0, 0, true, "Brain: Lobe", false},
      {1, 0, true, "Biochemistry: Chemical Receptor (Chem12)", true},
      {1, 1, true, "Biochemistry: Chemical Emitter (Chem12)", true},
      {1, 1, false, "Biochemistry: Chemical Emitter", false},
      {1, 2, true, "Biochemistry: Chemical Reaction", false},
      {1, 3, true, "Biochemistry: Chemical Half-Life", false},
      {1, 4, true, "Biochemistry: Chemical Initial Concentration (Chem12)", true},
      {2, 0, true, "Creature: Stimulus", false},
      {2, 1, true, "Creature: Genus", false},
      {2, 2, true, "Creature: Appearance", false},
      {2, 3, true, "Creature: Pose (Pose12)", true},
      {2, 4, true, "Creature: Gait", false},
      {2, 5, true, "Creature: Instinct", false},
      {2, 6, true, "Creature: Pigment", false},
      {2, 7, true, "Creature: Pigment Bleed", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto gene = GeneTypeRegistry::MakeGene(c.type, c.subtype);
    // The detail is the gene's chemical or pose member, never its ID.
    gene->ID = 99;
    // At most one of these casts fits a given gene; the rest give null and change nothing. Kinds
    // without such a member go through untouched.
    if (auto* r = dynamic_cast<clsReceptor*>(gene.get())) r->Chem = 12;
    if (auto* e = dynamic_cast<clsEmitter*>(gene.get())) e->Chem = 12;
    if (auto* i = dynamic_cast<clsInject*>(gene.get())) i->Chem = 12;
    if (auto* p = dynamic_cast<clsPose*>(gene.get())) p->pose = 12;
    // A copy, because DescribeGene changes the flag it is given: going in it asks for a detail,
    // and coming out it tells whether the text has one.
    bool withDetail = c.detailIn;
    EXPECT_EQ(DescribeGene(*gene, withDetail, names), c.text);
    EXPECT_EQ(withDetail, c.detailOut);
  }
}

}  // namespace
}  // namespace tessaly
