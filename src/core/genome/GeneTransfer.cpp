/*
 * Carries genes between genomes in memory, in a length-prefixed byte form and a JSON text, and
 * works out beforehand what a paste would do. Copying clones genes and pairs them with their
 * captions; encoding turns each gene into the record bytes the genome writer produces. Decoding
 * and normalising both send such records through a scratch genome's parser, so a gene comes back
 * only if that parser accepts it. Planning a paste reads the target genome and caption table
 * without changing them, and yields either genes with final IDs or an error with no genes.
 * Failures come back as result values with a message text.
 */
#include "genome/GeneTransfer.h"

#include <array>
#include <cstring>
#include <map>
#include <set>

#include "analysis/MemberValues.h"
#include "app/Formatting.h"
#include "captions/CaptionFile.h"
#include "captions/CaptionTable.h"
#include "genome/Gene.h"
#include "genome/GeneTypeRegistry.h"
#include "genome/Genome.h"
#include "genome/GenomeWriter.h"
#include "genome/JsonWriter.h"
#include "genome/clsSpecies.h"

namespace tessaly::GeneTransfer {

namespace {

// Eight characters with no terminating zero, so sizeof is exactly the number of bytes written and
// compared.
constexpr char Magic[8] = {'K', 'W', 'G', 'E', 'N', 'E', 'S', '1'};

void PutNumber(Bytes& out, std::uint32_t value) {
  // Lowest byte first, whatever the machine's byte order: 258 becomes 2, 1, 0, 0. Reader::Number
  // reverses this.
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutBlock(Bytes& out, const std::uint8_t* data, std::size_t size) {
  PutNumber(out, static_cast<std::uint32_t>(size));
  out.insert(out.end(), data, data + size);
}

void PutText(Bytes& out, const std::string& text) {
  PutBlock(out, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// Reads the parts of Encode's form, each checked against what is left.
class Reader {
 public:
  explicit Reader(const Bytes& bytes) : bytes_(bytes) {}

  bool Number(std::uint32_t& value) {
    // Compares with what is left instead of adding to at_, so a huge size cannot overflow the
    // check.
    if (bytes_.size() - at_ < 4) return false;
    value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(bytes_[at_ + static_cast<std::size_t>(i)]) << (8 * i);
    at_ += 4;
    return true;
  }
  // A block of at most `limit` bytes.
  bool Block(std::size_t limit, std::string& out) {
    std::uint32_t size = 0;
    // The size is consumed before it is checked, so after a false return the position may have
    // moved; callers must stop reading then.
    if (!Number(size) || size > limit || bytes_.size() - at_ < size) return false;
    out.assign(reinterpret_cast<const char*>(bytes_.data() + at_), size);
    at_ += size;
    return true;
  }
  bool Skip(std::size_t count) {
    if (bytes_.size() - at_ < count) return false;
    at_ += count;
    return true;
  }
  std::size_t Position() const { return at_; }
  bool AtEnd() const { return at_ == bytes_.size(); }

 private:
  // Only a reference: the bytes must outlive the reader.
  const Bytes& bytes_;
  // Never exceeds bytes_.size(), which keeps the unsigned subtractions above from wrapping round.
  std::size_t at_ = 0;
};

// The gene a lone record gives when parsed as a genome file; nullptr when it
// is not exactly one whole gene.
std::unique_ptr<Gene> ParseRecord(Genome& scratch, const std::string& record) {
  // The 4 bytes are room for the "gend" added below, without which the parse would not end as
  // Complete.
  if (record.size() + 4 > static_cast<std::size_t>(Genome::ImageSize)) return nullptr;
  std::string image = record;
  image += "gend";
  scratch.Clear();
  scratch.LoadImage(reinterpret_cast<const std::uint8_t*>(image.data()), image.size());
  const ParseResult parsed = scratch.ParseGenome();
  if (parsed.outcome != ParseOutcome::Complete || scratch.GeneCount != 1) return nullptr;
  // Taking the gene hands ownership to the caller and empties the slot, so the same scratch genome
  // can serve the next record.
  return scratch.TakeGene(0);
}

std::string RecordOf(const Gene& gene) {
  auto writer = std::make_unique<GenomeWriter>();
  writer->WriteGene(gene);
  // An empty string tells the caller that the gene did not fit; a cut-off record is never
  // returned.
  if (!writer->Fits()) return {};
  return std::string(writer->image().begin(), writer->image().begin() + writer->Length());
}

// Reads Encode's form into `genes`; false at the first fault.
bool DecodeInto(const Bytes& bytes, CopiedGenes& genes) {
  Reader reader(bytes);
  if (bytes.size() < sizeof Magic || std::memcmp(bytes.data(), Magic, sizeof Magic) != 0) return false;
  reader.Skip(sizeof Magic);
  std::uint32_t count = 0;
  // Bounds the loop before any gene is read: no genome can hold more than SlotCount genes.
  if (!reader.Number(count) || count > static_cast<std::uint32_t>(Genome::SlotCount)) return false;
  // On the heap because a Genome contains its whole 20001-byte image; one object is reused for
  // every record.
  auto scratch = std::make_unique<Genome>();
  for (std::uint32_t i = 0; i < count; ++i) {
    CopiedGene copy;
    std::string record;
    if (!reader.Block(static_cast<std::size_t>(Genome::ImageSize), record)) return false;
    copy.gene = ParseRecord(*scratch, record);
    if (!copy.gene || !reader.Skip(1)) return false;
    // Skip(1) has just proved that the flag byte exists, so the byte behind the position is safe
    // to index. Any non-zero value counts as true.
    copy.hasCaption = bytes[reader.Position() - 1] != 0;
    if (!reader.Block(CaptionFile::MaxTextLength, copy.caption)) return false;
    if (!reader.Block(CaptionFile::MaxTextLength, copy.notes)) return false;
    genes.push_back(std::move(copy));
  }
  // Bytes left over after the last gene make the whole input invalid.
  return reader.AtEnd();
}

}  // namespace

CopiedGenes Copy(const Genome& genome, const CaptionTable& captions, const std::vector<int>& slots) {
  CopiedGenes copied;
  for (int slot : slots) {
    const Gene* gene = genome.Slot(slot);
    // Slot gives nullptr for an index outside the genome's genes, so stale slot numbers are passed
    // over silently.
    if (gene == nullptr) continue;
    CopiedGene copy;
    copy.gene = gene->Clone();
    const int entry = captions.Find(gene->GeneType, gene->GeneSubType, gene->ID);
    if (entry >= 0) {
      copy.hasCaption = true;
      copy.caption = captions.At(entry).caption;
      copy.notes = captions.At(entry).notes;
    }
    copied.push_back(std::move(copy));
  }
  return copied;
}

Bytes Encode(const CopiedGenes& genes) {
  Bytes out(Magic, Magic + sizeof Magic);
  PutNumber(out, static_cast<std::uint32_t>(genes.size()));
  for (const CopiedGene& copy : genes) {
    const std::string record = RecordOf(*copy.gene);
    PutText(out, record);
    out.push_back(copy.hasCaption ? 1 : 0);
    PutText(out, copy.caption);
    PutText(out, copy.notes);
  }
  return out;
}

Decoded Decode(const Bytes& bytes) {
  Decoded result;
  if (DecodeInto(bytes, result.genes)) {
    result.ok = true;
  } else {
    // DecodeInto may already have added the genes that came before the fault.
    result.genes.clear();
    result.error = NotGenes();
  }
  return result;
}

Decoded Normalise(CopiedGenes genes) {
  Decoded result;
  auto scratch = std::make_unique<Genome>();
  for (CopiedGene& copy : genes) {
    const std::string record = RecordOf(*copy.gene);
    // An empty record means the gene did not fit the writer's image.
    std::unique_ptr<Gene> parsed = record.empty() ? nullptr : ParseRecord(*scratch, record);
    if (!parsed) {
      result.genes.clear();
      result.error = NotGenes();
      return result;
    }
    // Only the gene is replaced; the caption, notes and flag travel on unchanged.
    copy.gene = std::move(parsed);
    result.genes.push_back(std::move(copy));
  }
  result.ok = true;
  return result;
}

std::string JsonText(const CopiedGenes& genes) {
  JsonWriter json;
  json.BeginObject();
  // Fixed values: nothing is parsed here, so there are no corrections or messages to report.
  json.Field("corrections", 0);
  json.Key("messages");
  json.BeginArray();
  json.EndArray();
  json.Key("genes");
  json.BeginArray();
  for (const CopiedGene& copy : genes) {
    json.BeginObject();
    WriteGeneFields(json, *copy.gene);
    // Tests the flag, not the text, so an entry with an empty caption still gets its members.
    if (copy.hasCaption) {
      json.Field("caption", copy.caption);
      json.Field("notes", copy.notes);
    }
    json.EndObject();
  }
  json.EndArray();
  json.EndObject();
  return json.Text();
}

PastePlan PlanPaste(const Genome& genome, const CaptionTable& captions, CopiedGenes genes) {
  PastePlan plan;
  bool haveGenus = false;
  using Pair = std::pair<int, int>;
  // Looking up a new pair creates its array with all 256 flags false.
  std::map<Pair, std::array<bool, 256>> usedIds;
  for (int i = 0; i < genome.GeneCount; ++i) {
    const Gene& gene = *genome.Slot(i);
    if (IsKind<clsSpecies>(gene)) haveGenus = true;
    usedIds[{gene.GeneType, gene.GeneSubType}][gene.ID] = true;
  }
  for (CopiedGene& copy : genes) {
    if (IsKind<clsSpecies>(*copy.gene)) {
      if (haveGenus) {
        plan.genusLeftOut = true;
        continue;
      }
      // Set for a pasted genus too, so a second one in the same paste is left out even if the
      // genome had none.
      haveGenus = true;
    }
    plan.genes.push_back(std::move(copy));
  }
  // Counted after the genus filter: with 499 genes and three pasted, one a surplus genus, the
  // remaining two just fit the 2 free slots.
  const int freeSlots = Genome::SlotCount - genome.GeneCount;
  if (static_cast<int>(plan.genes.size()) > freeSlots) {
    plan.error = NotEnoughSlots(static_cast<int>(plan.genes.size()), freeSlots);
    plan.genes.clear();
    return plan;
  }
  // IDs: kept when free, else the lowest free one of the pair.
  std::set<GeneKey> newEntries;
  for (CopiedGene& copy : plan.genes) {
    Gene& gene = *copy.gene;
    std::array<bool, 256>& used = usedIds[{gene.GeneType, gene.GeneSubType}];
    // With IDs 0, 1 and 3 in use, two pasted genes that both have ID 1 get 2 and then 4.
    if (used[gene.ID]) {
      int id = 0;
      while (id < 256 && used[static_cast<std::size_t>(id)]) ++id;
      if (id == 256) {
        const GeneKind* kind = GeneTypeRegistry::Find(gene.GeneType, gene.GeneSubType);
        plan.error = NoSpareIdFor(kind != nullptr ? kind->displayName : "gene");
        plan.genes.clear();
        return plan;
      }
      gene.ID = static_cast<std::uint8_t>(id);
    }
    // Marked at once, so later genes in the paste see this ID as taken.
    used[gene.ID] = true;
    // Must follow the ID choice, since the ID is part of the key. A key that already has an entry
    // needs no new room.
    if (copy.hasCaption && captions.Find(gene.GeneType, gene.GeneSubType, gene.ID) < 0) {
      newEntries.insert(gene.Key());
    }
  }
  if (captions.Count() + static_cast<int>(newEntries.size()) > CaptionTable::Capacity) {
    plan.error = CaptionTableFull();
    plan.genes.clear();
    return plan;
  }
  plan.ok = true;
  return plan;
}

std::string NotEnoughSlots(int genes, int freeSlots) {
  return "Cannot paste " + PlainDecimal(genes) + (genes == 1 ? " gene" : " genes") + ": the genome has room for " +
         PlainDecimal(freeSlots) + " more (at most " + PlainDecimal(Genome::SlotCount) +
         " genes). Nothing was pasted.";
}

std::string NoSpareIdFor(const std::string& kindName) {
  return "Cannot paste: every ID of the " + kindName + " genes is taken. Nothing was pasted.";
}

std::string CaptionTableFull() {
  return CaptionTable::FullText("the pasted genes could not keep their captions. Nothing was pasted.");
}

std::string NotGenes() { return "The clipboard holds no genes Tessaly can read."; }

}  // namespace tessaly::GeneTransfer
