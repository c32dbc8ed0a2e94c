#pragma once

#include <memory>
#include <string>

namespace tessaly {

class CaptionTable;
class Gene;
class Genome;
class UserPrompts;

// The lowest ID 0..255 that no gene of the pair uses; when all are used,
// shows the "No spare gene ID's available." error and returns 0.
int AllocateGeneID(const Genome& genome, int type, int subtype, UserPrompts& prompts);

// A gene made for the user, not yet in the genome: it goes into the next
// free slot with its caption stored under its key.
struct PreparedGene {
  std::unique_ptr<Gene> gene;
  std::string caption;
};

// Makes a gene for the user without changing the genome or the captions:
// asks for its caption in the "Name Gene" box and gives it a fresh ID (as if
// it already stood in the next slot with ID 0). Returns no gene when the pair
// is unknown (error shown), the user cancelled, or the genome or the caption
// table is full (error shown).
PreparedGene PrepareGeneInteractively(const Genome& genome, const CaptionTable& captions, UserPrompts& prompts,
                                      int type, int subtype);

// Makes a gene for the user: asks for its caption in the "Name Gene" box,
// puts it into the next slot, gives it a fresh ID and its caption. Returns
// the gene, or nullptr when the pair is unknown (error shown), the user
// cancelled, or the genome or the caption table is full (error shown). The
// caller opens its editor window.
Gene* CreateGeneInteractively(Genome& genome, CaptionTable& captions, UserPrompts& prompts, int type,
                              int subtype);

// Makes the genome of "New Genome": a genus gene in slot 0 with ID 1 and the
// caption "001 Header Gene". The genome must be empty.
Gene* CreateNewGenome(Genome& genome, CaptionTable& captions, UserPrompts& prompts);

namespace FactoryText {
std::string NameGenePrompt(const std::string& displayName);
std::string NoSpareIds();
std::string GenomeFull();
std::string CaptionTableFull();
}  // namespace FactoryText

}  // namespace tessaly
