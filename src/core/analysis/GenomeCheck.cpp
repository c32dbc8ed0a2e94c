/*
 * Gathers the findings about a parsed genome into one result. It first lays the gene records end
 * to end to learn their offsets, and uses these to trace each folded byte to a gene and member and
 * to place the point where the parse stopped. It then groups the slots by gene key, which yields
 * both the shared keys and the captions that no gene uses.
 */
#include "analysis/GenomeCheck.h"

#include <map>

#include "captions/CaptionTable.h"
#include "genome/Gene.h"
#include "genome/MemberTable.h"
#include "genome/clsSpecies.h"

namespace tessaly {

namespace {

// Header bytes of a record that the parse folds: its type and its
// switch-on stage.
constexpr int TypeOffset = 4;
constexpr int SwitchOnOffset = 8;
// Offsets into the payload are offsets into the record less this length: record byte 12 is payload
// byte 2.
constexpr int HeaderLength = 10;

int RecordLength(const Gene& gene) { return HeaderLength + gene.PayloadLength(); }

// The member of the gene's record at `offset` bytes from the record's start.
GenomeCheck::Place MemberAt(const Gene& gene, int slot, int offset) {
  // A header byte other than the two named below keeps the empty member and index -1.
  GenomeCheck::Place place{slot, {}, -1};
  if (offset == TypeOffset) place.member = "type";
  if (offset == SwitchOnOffset) place.member = "SwitchOn";
  if (offset < HeaderLength) return place;
  const PayloadField* field = gene.Members().FieldAt(offset - HeaderLength);
  if (field == nullptr) return place;
  place.member = field->member->name;
  if (field->member->shape == MemberShape::Array) {
    // A field can span several elements, so the distance into it is added to its first element.
    // For a field at payload offset 6 that starts with element 4, record byte 18 is payload byte 8
    // and gives index 6.
    place.index = field->element + (offset - HeaderLength - field->offset);
  } else if (field->member->shape == MemberShape::Rule) {
    place.index = offset - HeaderLength - field->offset;
  }
  return place;
}

}  // namespace

// Demands exactly one genus gene, in slot 0. Of leaves captionFileError unset, so that part counts
// only when the caller has filled it in.
bool GenomeCheck::Clean() const {
  return folded.empty() && !stopped && genusSlots.size() == 1 && !GenusMisplaced() && sharedKeys.empty() &&
         unusedCaptions.empty() && !captionFileError;
}

GenomeCheck GenomeCheck::Of(Genome& genome, const std::optional<std::string>& stop, const CaptionTable* captions) {
  GenomeCheck check;
  // Where each gene's record begins; the records follow one another.
  std::vector<int> starts;
  // After the loop this is the total length of the records that were read, which is also where an
  // unread record begins.
  int end = 0;
  for (int i = 0; i < genome.GeneCount; ++i) {
    starts.push_back(end);
    end += RecordLength(*genome.Slot(i));
  }
  if (stop) check.stopped = Stop{end, *stop};

  if (genome.foldedBytes != nullptr) {
    std::size_t slot = 0;
    // The slot only moves forward, so the folded bytes have to come in ascending order of offset.
    for (const Genome::FoldedByte& byte : *genome.foldedBytes) {
      while (slot + 1 < starts.size() && byte.offset >= starts[slot + 1]) ++slot;
      if (slot < starts.size() && byte.offset < end) {
        check.folded.push_back({byte, MemberAt(*genome.Slot(static_cast<int>(slot)), static_cast<int>(slot),
                                               byte.offset - starts[slot])});
      } else {
        // In the record the parse did not finish: only its header is known.
        Place place{genome.GeneCount, {}, -1};
        if (byte.offset - end == TypeOffset) place.member = "type";
        if (byte.offset - end == SwitchOnOffset) place.member = "SwitchOn";
        check.folded.push_back({byte, place});
      }
    }
  }

  // The map is ordered, so shared keys are reported in key order, and each slot list is ascending
  // because the genes are visited in slot order.
  std::map<GeneKey, std::vector<int>> slotsByKey;
  for (int i = 0; i < genome.GeneCount; ++i) {
    const Gene& gene = *genome.Slot(i);
    if (IsKind<clsSpecies>(gene)) check.genusSlots.push_back(i);
    slotsByKey[gene.Key()].push_back(i);
  }
  for (const auto& [key, slots] : slotsByKey) {
    if (slots.size() > 1) check.sharedKeys.push_back({key.type, key.subtype, key.id, slots});
  }
  // Without a caption table the list of unused captions stays empty.
  if (captions != nullptr) {
    for (int i = 0; i < captions->Count(); ++i) {
      const CaptionTable::Entry& entry = captions->At(i);
      if (slotsByKey.count(entry.Key()) == 0) {
        check.unusedCaptions.push_back({entry.type, entry.subtype, entry.id, entry.caption});
      }
    }
  }
  return check;
}

}  // namespace tessaly
