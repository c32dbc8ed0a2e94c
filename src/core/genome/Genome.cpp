/*
 * Holds the genes of a genome in numbered slots and converts between them and the byte image of a
 * genome file. LoadImage fills the image and finds its length, then ParseGenome walks it with one
 * shared read cursor, letting each gene read its own payload. Reading past the end only sets a
 * flag, which the parser checks after each marker and each gene. Slots 0 to GeneCount - 1 are
 * filled without gaps, and each gene's Numeric_ID equals its slot.
 */
#include "genome/Genome.h"

#include <algorithm>
#include <cstring>

#include "app/Formatting.h"
#include "genome/GeneTypeRegistry.h"
#include "genome/GeneVocabulary.h"

namespace tessaly {

Genome::Genome() = default;
Genome::~Genome() = default;

// Takes ownership in either case: a gene refused because the genome is full is destroyed on
// return.
Gene* Genome::AddGene(std::unique_ptr<Gene> gene) {
  if (IsFull() || !gene) return nullptr;
  gene->Numeric_ID = GeneCount;
  GeneSlots[static_cast<std::size_t>(GeneCount)] = std::move(gene);
  return GeneSlots[static_cast<std::size_t>(GeneCount++)].get();
}

int Genome::IndexOf(const Gene* gene) const {
  for (int i = 0; i < GeneCount; ++i) {
    if (GeneSlots[static_cast<std::size_t>(i)].get() == gene) return i;
  }
  return -1;
}

Gene* Genome::InsertGene(int index, std::unique_ptr<Gene> gene) {
  if (IsFull() || !gene || index < 0 || index > GeneCount) return nullptr;
  // Moves from the end downwards so that no gene is overwritten before it has moved. Inserting at
  // 1 among three genes moves slot 2 to 3, then 1 to 2. An index equal to GeneCount moves nothing
  // and appends.
  for (int i = GeneCount; i > index; --i) {
    GeneSlots[static_cast<std::size_t>(i)] = std::move(GeneSlots[static_cast<std::size_t>(i) - 1]);
    GeneSlots[static_cast<std::size_t>(i)]->Numeric_ID = static_cast<std::int16_t>(i);
  }
  gene->Numeric_ID = static_cast<std::int16_t>(index);
  GeneSlots[static_cast<std::size_t>(index)] = std::move(gene);
  ++GeneCount;
  return GeneSlots[static_cast<std::size_t>(index)].get();
}

// Closes the gap by moving later genes down one slot and renumbering them; the last slot is left
// empty by the move. The gene handed back keeps its old Numeric_ID.
std::unique_ptr<Gene> Genome::TakeGene(int index) {
  if (index < 0 || index >= GeneCount) return nullptr;
  std::unique_ptr<Gene> removed = std::move(GeneSlots[static_cast<std::size_t>(index)]);
  for (int i = index; i < GeneCount - 1; ++i) {
    GeneSlots[static_cast<std::size_t>(i)] = std::move(GeneSlots[static_cast<std::size_t>(i) + 1]);
    GeneSlots[static_cast<std::size_t>(i)]->Numeric_ID = static_cast<std::int16_t>(i);
  }
  --GeneCount;
  return removed;
}

void Genome::Clear() {
  for (auto& slot : GeneSlots) slot.reset();
  GeneCount = 0;
  ImageLength = 0;
}

std::uint8_t Genome::Fold(int b, int min, int max) {
  ++CorrectionCount;
  // Wraps the byte into the range instead of clamping it: for 0 to 6, byte 9 becomes 0 + 9 % 7 =
  // 2.
  const auto folded = static_cast<std::uint8_t>(min + b % (max - min + 1));
  if (foldedBytes != nullptr) foldedBytes->push_back({ReadCursor - 1, b, folded});
  return folded;
}

std::uint8_t Genome::ReadPastImage(int min) {
  // Past the image: nothing is read; the parse notices and stops.
  readPastEnd_ = true;
  // The lowest allowed value keeps the caller's member in range until the parse stops.
  return static_cast<std::uint8_t>(min);
}

void Genome::ReadBytes(std::uint8_t* values, std::size_t count) {
  const std::size_t available =
      ReadCursor >= 0 && ReadCursor < ImageSize ? static_cast<std::size_t>(ImageSize - ReadCursor) : 0;
  // Copies what is left and fills the rest with zeros. With two bytes left and four wanted, two
  // are copied, two become 0 and the past-end flag is set.
  const std::size_t n = std::min(count, available);
  std::copy_n(GenomeImage.begin() + ReadCursor, n, values);
  ReadCursor = static_cast<std::int16_t>(ReadCursor + static_cast<int>(n));
  for (std::size_t i = n; i < count; ++i) values[i] = ReadPastImage(0);
}

std::string Genome::ReadToken() {
  std::uint8_t bytes[4];
  ReadBytes(bytes, 4);
  return std::string(bytes, bytes + 4);
}

void Genome::ReadByteRun(SVRule& rule) {
  // An empty rule needs its storage first, since the read writes through rule->data().
  if (!rule) rule = SVRuleBytes{};
  ReadBytes(rule->data(), rule->size());
}

void Genome::LoadImage(const std::uint8_t* bytes, std::size_t count) {
  const std::size_t n = std::min<std::size_t>(count, ImageSize);
  if (n > 0) std::copy_n(bytes, n, GenomeImage.begin());
  // Clears what a longer earlier image left behind; otherwise those bytes would count towards the
  // length found below.
  std::fill(GenomeImage.begin() + static_cast<std::ptrdiff_t>(n), GenomeImage.end(), std::uint8_t{0});
  // One past the last non-zero byte of indices 0..19999, skipping the zero
  // tail eight bytes at a time.
  int end = ImageSize - 1;
  // Tests the eight bytes just below end. Only zero or non-zero matters, so byte order plays no
  // part, and memcpy allows any alignment. The byte loop after it then has at most seven steps
  // left.
  while (end >= 8) {
    std::uint64_t word;
    std::memcpy(&word, GenomeImage.data() + end - 8, sizeof word);
    if (word != 0) break;
    end -= 8;
  }
  while (end > 0 && GenomeImage[static_cast<std::size_t>(end) - 1] == 0) --end;
  ImageLength = static_cast<std::int16_t>(end);
}

ParseResult Genome::ParseGenome(ParseProgress* progress) {
  ParseResult result;
  const auto stop = [&result](std::string text) {
    result.outcome = ParseOutcome::Stopped;
    result.messages.push_back({std::move(text), MessageCode::Stop});
    return result;
  };
  // The old genes go first, so a parse that stops leaves only the genes read before the stop.
  for (auto& slot : GeneSlots) slot.reset();
  GeneCount = 0;
  CorrectionCount = 0;
  ReadCursor = 0;
  readPastEnd_ = false;

  for (;;) {
    if (progress != nullptr) {
      // Reading takes up the first 90 steps of the progress: byte 5000 of 20000 gives 450000 /
      // 20000 = 22.
      progress->GeneReached(ImageLength > 0 ? std::min(ReadCursor * 90 / ImageLength, 90) : 0);
    }
    std::uint8_t token[4];
    ReadBytes(token, 4);
    // Must come before the marker tests: a token cut short is padded with zeros and would
    // otherwise be reported as a bad marker.
    if (readPastEnd_) {
      return stop(GenomeText::EndsInsideGene(GeneCount));
    }
    if (std::memcmp(token, "gend", 4) == 0) break;
    if (std::memcmp(token, "gene", 4) != 0) {
      return stop(GenomeText::BadMarker(std::string(token, token + 4)));
    }
    // Tested only once another "gene" marker has been seen, so a genome that exactly fills the
    // slots still ends normally at "gend".
    if (IsFull()) {
      return stop(GenomeText::TooManyGenes());
    }
    const std::uint8_t type = ReadCheckedByte(0, GeneVocabulary::GeneTypeCount - 1);
    const std::uint8_t subtype = ReadCheckedByte(0, 255);
    std::unique_ptr<Gene> gene = GeneTypeRegistry::MakeGene(type, subtype);
    if (!gene) {
      return stop(GeneTypeRegistry::UnknownKindText(type, subtype));
    }
    gene->ID = ReadCheckedByte(0, 255);
    gene->Generation = ReadCheckedByte(0, 255);
    gene->SwitchOn = ReadCheckedByte(0, GeneVocabulary::LifeStageCount - 1);
    // Keeps the five defined bits and drops the upper three without counting a correction: 227
    // becomes 3.
    gene->Mutability = static_cast<std::uint8_t>(ReadCheckedByte(0, 255) & MutabilityBit::All);
    gene->SetMembers(*this);
    if (readPastEnd_) {
      // The image ended inside this gene's record: keep the genes before it.
      return stop(GenomeText::EndsInsideGene(GeneCount));
    }
    AddGene(std::move(gene));
  }

  if (CorrectionCount > 0) {
    result.messages.push_back({GenomeText::Corrections(CorrectionCount), MessageCode::Information});
  }
  return result;
}

GenomeImageResult Genome::SerialiseGenome() const {
  GenomeImageResult result;
  // An empty genome yields the default result rather than an image holding just "gend".
  if (GeneCount == 0) return result;
  // The writer is large; it lives on the heap rather than the stack.
  auto writer = std::make_unique<GenomeWriter>();
  for (int i = 0; i < GeneCount; ++i) writer->WriteGene(*GeneSlots[static_cast<std::size_t>(i)]);
  writer->AppendText("gend");
  result.image = writer->image();
  result.length = writer->Length();
  result.bytesNeeded = writer->BytesNeeded();
  result.fits = writer->Fits();
  return result;
}

int Genome::SerialisedLength() const {
  if (GeneCount == 0) return 0;
  int length = 4;  // "gend"
  // The 10 is the four-byte "gene" marker plus six header bytes: type, subtype, ID, generation,
  // switch-on stage and mutability. Payloads of 5 and 9 bytes give 4 + 15 + 19 = 38. A change to
  // the header must be matched here.
  for (int i = 0; i < GeneCount; ++i) length += 10 + GeneSlots[static_cast<std::size_t>(i)]->PayloadLength();
  return length;
}

namespace GenomeText {

std::string BadMarker(const std::string& token) {
  return "Invalid Genome. Expected 'gene', found '" + token + "'";
}

std::string Corrections(int count) {
  return WithLeadingBlank(count) + " genetic error(s) were corrected automatically";
}

std::string TooManyGenes() {
  return "This genome holds more genes than the " + PlainDecimal(Genome::SlotCount) +
         " a genome can have. Only the first " + PlainDecimal(Genome::SlotCount) +
         " genes were read.";
}

// The number is the zero-based slot the broken gene would have had: after three complete genes the
// text names gene 003.
std::string EndsInsideGene(int slot) {
  return "The genome ends in the middle of gene " + ZeroPadded(slot, 3) +
         ". Only the genes before it were read.";
}

std::string TooLargeToSave(int bytes) {
  return "This genome needs " + PlainDecimal(bytes) + " bytes, more than the " +
         PlainDecimal(Genome::ImageSize) + " a genome file can hold." + CrLf +
         "Nothing was saved. Delete some genes and try again.";
}

}  // namespace GenomeText

}  // namespace tessaly
