#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "genome/Gene.h"
#include "genome/SVRule.h"

namespace tessaly {

class UserPrompts;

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

// The open genome: the fixed file image, the gene slots and the byte
// primitives every gene kind reads and writes its payload with.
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

  Gene* Slot(int index) const {
    return index >= 0 && index < GeneCount ? GeneSlots[static_cast<std::size_t>(index)].get() : nullptr;
  }
  bool IsFull() const { return GeneCount >= SlotCount; }

  // Puts the gene into the next free slot and sets its Numeric_ID. Returns
  // the gene, or nullptr (and keeps nothing) when all 501 slots are used.
  Gene* AddGene(std::unique_ptr<Gene> gene);

  // Takes the gene out of its slot and closes the gap: later genes move down
  // one slot and are renumbered. Returns the removed gene.
  std::unique_ptr<Gene> RemoveGene(int index);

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

  // --- Writing primitives ---
  void AppendByte(std::uint8_t value) {
    if (ImageLength >= 0 && ImageLength < ImageSize) [[likely]] {
      GenomeImage[static_cast<std::size_t>(ImageLength++)] = value;
      return;
    }
    overflowed_ = true;
    ++bytesPastImage_;
  }
  void AppendBytes(const std::uint8_t* values, std::size_t count);
  void AppendText(const std::string& text);
  void AppendByteRun(const SVRule& rule);
  void WriteGeneHeader(const Gene& gene);
  // True when the last serialisation needed more than the image holds.
  bool Overflowed() const { return overflowed_; }
  // Bytes the last serialisation needed (may exceed ImageSize).
  int SerialisedSize() const { return ImageLength + bytesPastImage_; }

  // Loads file bytes into the image (at most ImageSize of them; the rest of
  // the image becomes zero) and sets ImageLength to one past the last
  // non-zero byte of indices 0..19999.
  void LoadImage(const std::uint8_t* bytes, std::size_t count);

  // Parses the image into the gene slots. Messages go to `prompts`.
  ParseOutcome ParseGenome(UserPrompts& prompts, ParseProgress* progress = nullptr);

  // Writes every gene into the image, in slot order, then "gend" and zeros.
  // Returns false, with Overflowed() set, when the genome does not fit into
  // the image; the image must then not be written anywhere.
  bool SerialiseGenome();

 private:
  std::uint8_t Fold(int b, int min, int max);
  std::uint8_t ReadPastImage(int min);

  bool readPastEnd_ = false;
  bool overflowed_ = false;
  int bytesPastImage_ = 0;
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
