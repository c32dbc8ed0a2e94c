/*
 * Makes new genes for the user and gives them IDs and captions. PrepareGeneInteractively does its
 * checks and asks for the caption without changing the genome or the captions, so a refusal or a
 * cancel leaves nothing to undo; CreateGeneInteractively then stores the result in both.
 * CreateNewGenome works the other way round, adding its gene first and choosing the ID afterwards.
 * Both routes search for an ID through LowestFreeId.
 */
#include "genome/GeneFactory.h"

#include <array>

#include "app/Formatting.h"
#include "app/UserPrompts.h"
#include "captions/CaptionTable.h"
#include "genome/GeneTypeRegistry.h"
#include "genome/Genome.h"
#include "genome/clsSpecies.h"

namespace tessaly {

namespace {

// The lowest ID of the pair that neither `used` marks nor a gene of the
// genome has; when all are taken, the error and ID 0.
int LowestFreeId(std::array<bool, 256> used, const Genome& genome, int type, int subtype, UserPrompts& prompts) {
  // `used` is a copy, so marks set by the caller are added to without being changed. Only genes
  // with the same type and subtype count.
  for (int i = 0; i < genome.GeneCount; ++i) {
    const Gene* gene = genome.Slot(i);
    if (gene->GeneType == type && gene->GeneSubType == subtype) used[gene->ID] = true;
  }
  for (int id = 0; id < 256; ++id) {
    if (!used[static_cast<std::size_t>(id)]) return id;
  }
  // Not fatal: the caller carries on with ID 0, so the new gene may share its key, and with it its
  // caption, with another gene.
  prompts.ShowError(FactoryText::NoSpareIds());
  return 0;
}

}  // namespace

int AllocateGeneID(const Genome& genome, int type, int subtype, UserPrompts& prompts) {
  return LowestFreeId({}, genome, type, subtype, prompts);
}

PreparedGene PrepareGeneInteractively(const Genome& genome, const CaptionTable& captions, UserPrompts& prompts,
                                      int type, int subtype) {
  // The pair and the free slot are checked before the prompt, so the user is not asked to name a
  // gene that cannot be made.
  const GeneKind* kind = GeneTypeRegistry::Find(type, subtype);
  if (kind == nullptr) {
    prompts.ShowError(GeneTypeRegistry::UnknownKindText(type, subtype));
    return {};
  }
  if (genome.IsFull()) {
    prompts.ShowError(FactoryText::GenomeFull());
    return {};
  }
  const std::string text = prompts.InputBox(FactoryText::NameGenePrompt(kind->displayName), "Name Gene",
                                            CaptionTable::NoCaption);
  // An empty answer counts as cancelling and shows no error.
  if (text.empty()) return {};

  // The new gene counts as standing in its slot with ID 0 while its ID is
  // chosen, as the genus gene of a new genome does.
  std::array<bool, 256> taken{};
  // With no other genes of the pair, the first one therefore gets ID 1. ID 0 comes back only when
  // all the others are taken.
  taken[0] = true;
  const int id = LowestFreeId(taken, genome, type, subtype, prompts);
  // A key that already has a caption needs no new entry, so it passes even when the table is full.
  if (captions.Find(type, subtype, id) < 0 && captions.Count() >= CaptionTable::Capacity) {
    prompts.ShowError(FactoryText::CaptionTableFull());
    return {};
  }
  PreparedGene prepared;
  prepared.gene = GeneTypeRegistry::MakeGene(type, subtype);
  prepared.gene->ID = static_cast<std::uint8_t>(id);
  prepared.gene->Generation = 0;
  // For ID 5 the caption reads "005 <text> - <kind name>".
  prepared.caption = ZeroPadded(id, 3) + " " + text + " - " + kind->displayName;
  return prepared;
}

Gene* CreateGeneInteractively(Genome& genome, CaptionTable& captions, UserPrompts& prompts, int type,
                              int subtype) {
  PreparedGene prepared = PrepareGeneInteractively(genome, captions, prompts, type, subtype);
  if (!prepared.gene) return nullptr;
  // The prepared pointer is empty after the move, so the ID is read through the returned one,
  // which does not own the gene.
  Gene* gene = genome.AddGene(std::move(prepared.gene));
  captions.SetGeneCaption(type, subtype, gene->ID, prepared.caption);
  return gene;
}

Gene* CreateNewGenome(Genome& genome, CaptionTable& captions, UserPrompts& prompts) {
  Gene* gene = genome.AddGene(std::make_unique<clsSpecies>());
  if (gene == nullptr) return nullptr;
  gene->Generation = 0;
  // The gene already stands in the genome with ID 0, which the search finds in use; in an empty
  // genome the result is 1, matching the "001" in the caption.
  gene->ID = static_cast<std::uint8_t>(AllocateGeneID(genome, clsSpecies::Type, clsSpecies::SubType, prompts));
  captions.SetGeneCaption(gene->GeneType, gene->GeneSubType, gene->ID, "001 Header Gene");
  return gene;
}

namespace FactoryText {

std::string NameGenePrompt(const std::string& displayName) {
  return "Enter a caption for new " + displayName + " gene or press 'Ok' for default name '<no caption> - " +
         displayName + "'";
}

std::string NoSpareIds() {
  return std::string("No spare gene ID's available.") + LfCr + "Captions and annotations will become confused.";
}

std::string GenomeFull() {
  return "This genome already holds " + PlainDecimal(Genome::SlotCount) +
         " genes, the most a genome can hold. Delete a gene before creating another.";
}

std::string CaptionTableFull() {
  return CaptionTable::FullText("the new gene could not be given a caption. No gene was created.");
}

}  // namespace FactoryText

}  // namespace tessaly
