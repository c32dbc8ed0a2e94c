#include "genome/GeneFactory.h"

#include <array>

#include "app/Formatting.h"
#include "app/UserPrompts.h"
#include "genome/CaptionTable.h"
#include "genome/GeneTypeRegistry.h"
#include "genome/Genome.h"

namespace tessaly {

int AllocateGeneID(const Genome& genome, int type, int subtype, UserPrompts& prompts) {
  std::array<bool, 256> used{};
  for (int i = 0; i < genome.GeneCount; ++i) {
    const Gene* gene = genome.Slot(i);
    if (gene->GeneType == type && gene->GeneSubType == subtype) used[gene->ID] = true;
  }
  for (int id = 0; id < 256; ++id) {
    if (!used[static_cast<std::size_t>(id)]) return id;
  }
  prompts.ShowError(FactoryText::NoSpareIds());
  return 0;
}

Gene* CreateGeneInteractively(Genome& genome, CaptionTable& captions, UserPrompts& prompts, int type,
                              int subtype) {
  const GeneKind* kind = GeneTypeRegistry::Find(type, subtype);
  if (kind == nullptr) {
    prompts.ShowError(GeneTypeRegistry::UnknownKindText(type, subtype));
    return nullptr;
  }
  if (genome.IsFull()) {
    prompts.ShowError(FactoryText::GenomeFull());
    return nullptr;
  }
  const std::string text = prompts.InputBox(FactoryText::NameGenePrompt(kind->displayName), "Name Gene",
                                            CaptionTable::NoCaption);
  if (text.empty()) return nullptr;

  // The new gene takes its slot (with ID 0) before its ID is allocated, so
  // ID 0 counts as used by it, as for the genus gene of a new genome.
  Gene* gene = genome.AddGene(GeneTypeRegistry::MakeGene(type, subtype));
  const int id = AllocateGeneID(genome, type, subtype, prompts);
  if (captions.Find(type, subtype, id) < 0 && captions.Count() >= CaptionTable::Capacity) {
    genome.RemoveGene(gene->Numeric_ID);
    prompts.ShowError(FactoryText::CaptionTableFull());
    return nullptr;
  }
  gene->ID = static_cast<std::uint8_t>(id);
  gene->Generation = 0;
  captions.SetGeneCaption(type, subtype, id, ZeroPadded(id, 3) + " " + text + " - " + kind->displayName);
  return gene;
}

Gene* CreateNewGenome(Genome& genome, CaptionTable& captions, UserPrompts& prompts) {
  Gene* gene = genome.AddGene(GeneTypeRegistry::MakeGene(2, 1));
  if (gene == nullptr) return nullptr;
  gene->Generation = 0;
  gene->ID = static_cast<std::uint8_t>(AllocateGeneID(genome, 2, 1, prompts));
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
  return "The caption table already holds " + PlainDecimal(CaptionTable::Capacity) +
         " captions, the most it can hold, so the new gene could not be given one. No gene was created.";
}

}  // namespace FactoryText

}  // namespace tessaly
