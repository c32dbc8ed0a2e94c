#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/UserPrompts.h"
#include "genes/brain/SVRule.h"
#include "genome/Gene.h"
#include "genome/GenomeWriter.h"

namespace tessaly {

// Told once per gene while a genome is parsed, so a busy dialog can move its
// bar and the user interface can process pending events.
class ParseProgress {
 public:
  virtual ~ParseProgress() = default;
  // percent is ReadCursor / ImageLength x 90.
  virtual void GeneReached(int percent) = 0;
};

enum class ParseOutcome {
  Complete,  // "gend" was reached
  Stopped,   // a bad marker, an unknown kind or a limit ended the parse early
};

// What a parse found, with the messages for the user (shown by the caller).
struct ParseResult {
  ParseOutcome outcome = ParseOutcome::Complete;
  MessageList messages;
};

// A genome written out: a fresh 20001-byte image, "gend" and zeros after
// the genes. When the genes need more than the image holds, `fits` is false
// and the image must not be written anywhere.
struct GenomeImageResult {
  GenomeWriter::Image image{};
  int length = 0;       // bytes of the image in use
  int bytesNeeded = 0;  // bytes the genes and "gend" need (may exceed the image)
  bool fits = true;
};

// A genome: the gene slots, and the file image it was read from with the
// reading primitives every gene kind reads its payload with. Writing builds
// a fresh image (GenomeWriter) and never changes the genome.
class Genome {
 public:
  static constexpr int ImageSize = 20001;
  static constexpr int SlotCount = 501;

  Genome();
  ~Genome();
  Genome(const Genome&) = delete;
  Genome& operator=(const Genome&) = delete;

  std::array<std::uint8_t, ImageSize> GenomeImage{};
  std::int16_t ImageLength = 0;
  std::int16_t ReadCursor = 0;
  std::int16_t CorrectionCount = 0;
  std::array<std::unique_ptr<Gene>, SlotCount> GeneSlots;
  std::int16_t GeneCount = 0;

  // A byte the parse folded into range: where it stands in the image, what
  // it was and what it was read as.
  struct FoldedByte {
    int offset = 0;
    int value = 0;
    int folded = 0;
  };
  // When set, every byte a parse folds is added here, in file order.
  std::vector<FoldedByte>* foldedBytes = nullptr;

  Gene* Slot(int index) {
    return index >= 0 && index < GeneCount ? GeneSlots[static_cast<std::size_t>(index)].get() : nullptr;
  }
  const Gene* Slot(int index) const {
    return index >= 0 && index < GeneCount ? GeneSlots[static_cast<std::size_t>(index)].get() : nullptr;
  }
  bool IsFull() const { return GeneCount >= SlotCount; }
  // The slot holding this very gene object, or -1.
  int IndexOf(const Gene* gene) const;

  // Puts the gene into the next free slot and sets its Numeric_ID. Returns
  // the gene, or nullptr (and keeps nothing) when all 501 slots are used.
  Gene* AddGene(std::unique_ptr<Gene> gene);

  // Puts the gene into slot `index` (0..GeneCount); the genes from there on
  // move up one slot and are renumbered. Returns nullptr (and keeps nothing)
  // when the slots are full or the index is out of range.
  Gene* InsertGene(int index, std::unique_ptr<Gene> gene);

  // Takes the gene out of its slot and closes the gap: later genes move down
  // one slot and are renumbered. Returns the gene taken out.
  std::unique_ptr<Gene> TakeGene(int index);

  // Releases every slot; GeneCount and ImageLength become 0.
  void Clear();

  // --- Reading primitives ---
  // Reads the byte at ReadCursor; a byte outside min..max is folded into
  // range and counted in CorrectionCount.
  std::uint8_t ReadCheckedByte(int min, int max) {
    if (ReadCursor >= 0 && ReadCursor < ImageSize) [[likely]] {
      const int b = GenomeImage[static_cast<std::size_t>(ReadCursor++)];
      if (b >= min && b <= max) [[likely]] return static_cast<std::uint8_t>(b);
      return Fold(b, min, max);
    }
    return ReadPastImage(min);
  }
  // Reads `count` bytes with the full range 0..255 (never folded).
  void ReadBytes(std::uint8_t* values, std::size_t count);
  std::string ReadToken();
  void ReadByteRun(SVRule& rule);
  // True once a read went past the end of the image.
  bool ReadPastEnd() const { return readPastEnd_; }

  // Loads file bytes into the image (at most ImageSize of them; the rest of
  // the image becomes zero) and sets ImageLength to one past the last
  // non-zero byte of indices 0..19999.
  void LoadImage(const std::uint8_t* bytes, std::size_t count);

  // Parses the image into the gene slots; the messages for the user are
  // returned, not shown.
  ParseResult ParseGenome(ParseProgress* progress = nullptr);

  // Writes every gene, in slot order, then "gend", into a fresh image.
  GenomeImageResult SerialiseGenome() const;
  // The bytes the genes and "gend" need, without writing them (every kind's
  // payload has a fixed length).
  int SerialisedLength() const;

 private:
  std::uint8_t Fold(int b, int min, int max);
  std::uint8_t ReadPastImage(int min);

  bool readPastEnd_ = false;
};

// The texts of the genome codec's messages.
namespace GenomeText {
std::string BadMarker(const std::string& token);
std::string Corrections(int count);
std::string TooManyGenes();
std::string EndsInsideGene(int slot);
std::string TooLargeToSave(int bytes);
}  // namespace GenomeText

}  // namespace tessaly
