#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/FileIO.h"
#include "genome/Gene.h"

namespace tessaly {

class CaptionTable;
class Genome;

// Genes taken out of one genome to be put into another (or the same): each
// gene with the caption and notes of its key. The clipboard carries them as
// bytes of our own and as the JSON text `tessaly-cli dump --json` writes.
namespace GeneTransfer {

struct CopiedGene {
  std::unique_ptr<Gene> gene;
  bool hasCaption = false;  // its key had an entry in the caption table
  std::string caption;
  std::string notes;
};
using CopiedGenes = std::vector<CopiedGene>;

// Copies of the genes in the slots (in the order given), with their captions.
CopiedGenes Copy(const Genome& genome, const CaptionTable& captions, const std::vector<int>& slots);

// The clipboard's own form: a magic text, the count, then for each gene its
// record as a genome file holds it, its caption and its notes.
Bytes Encode(const CopiedGenes& genes);

struct Decoded {
  bool ok = false;
  CopiedGenes genes;
  std::string error;  // why the bytes were refused
};
// Reads Encode's form. Each record is read by the genome parser, so the genes
// are what a genome file with those bytes would give. Truncated, oversized or
// damaged input is refused whole with a message.
Decoded Decode(const Bytes& bytes);
// Puts genes made elsewhere (from JSON text) through the genome parser, so
// every member is in its range as if the genes had been read from a file.
Decoded Normalise(CopiedGenes genes);

// The genes as `dump --json` writes a genome, each with its "caption" and
// "notes" besides (absent when its key had no entry).
std::string JsonText(const CopiedGenes& genes);

// What a paste will do: the genes with the IDs they will have, or why it is
// refused.
struct PastePlan {
  bool ok = false;
  std::string error;       // the message when refused
  bool genusLeftOut = false;  // a genus gene was left out: the genome has one
  CopiedGenes genes;
};
// The rules of a paste into the genome: a genus gene only when the genome
// has none (one at most); a gene keeps its ID when no gene of the genome (or
// pasted before it) has its key, else gets the lowest free ID of its pair;
// refused whole when the genome's free slots, an ID or the caption table's
// room run out.
PastePlan PlanPaste(const Genome& genome, const CaptionTable& captions, CopiedGenes genes);

inline constexpr const char* MimeType = "application/x-kindlewood-genes";

std::string NotEnoughSlots(int genes, int freeSlots);
std::string NoSpareIdFor(const std::string& kindName);
std::string CaptionTableFull();
std::string NotGenes();

}  // namespace GeneTransfer
}  // namespace tessaly
