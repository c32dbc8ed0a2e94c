#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "genome/GeneKey.h"

namespace tessaly {

class Genome;
class GenomeWriter;
class MemberTable;
class MemberVisitor;

// Mutability bits of the common header.
namespace MutabilityBit {
inline constexpr std::uint8_t Mutable = 1;
inline constexpr std::uint8_t Duplicable = 2;
inline constexpr std::uint8_t Removable = 4;
inline constexpr std::uint8_t MaleOnly = 8;
inline constexpr std::uint8_t FemaleOnly = 16;
inline constexpr std::uint8_t All = 31;
}  // namespace MutabilityBit

// The record every gene kind shares: the common header, and the payload
// codec, which follows the member table of the gene's kind. A gene knows
// nothing of editor windows.
//
// The codec keeps the program's historical names, which read backwards in
// C++: SetMembers *reads* the payload from an image into the members, and
// GetMembers *writes* the members out.
class Gene {
 public:
  virtual ~Gene() = default;

  std::int16_t Numeric_ID = 0;

  std::uint8_t GeneType = 0;
  std::uint8_t GeneSubType = 0;
  std::uint8_t SwitchOn = 0;
  std::uint8_t Mutability = 0;
  std::uint8_t ID = 0;
  std::uint8_t Generation = 0;

  GeneKey Key() const { return {GeneType, GeneSubType, ID}; }

  // The payload of the gene's kind: its members, their places in the
  // file, their read ranges and fold rules.
  virtual const MemberTable& Members() const = 0;

  // Reads the payload at the genome's read cursor (the header is read).
  void SetMembers(Genome& genome);

  // Writes the header and the payload.
  void GetMembers(GenomeWriter& writer) const;

  // Visits every payload field in file order.
  void VisitMembers(MemberVisitor& visitor);

  // Length of the payload in bytes.
  int PayloadLength() const;

  // A new gene of the same kind with the same header and payload values
  // (and the same Numeric_ID).
  virtual std::unique_ptr<Gene> Clone() const = 0;
  // Takes the header and payload values of a gene of the same kind; the
  // slot number stays. Does nothing for a gene of another kind.
  virtual void CopyValuesFrom(const Gene& other) = 0;

  // Every load makes and releases genes by the hundred; freed gene blocks
  // are kept per size and reused instead of going back to the heap.
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size) noexcept;

 protected:
  Gene() = default;
  // Only a kind copies itself, whole (see GeneOf).
  Gene(const Gene&) = default;
  Gene& operator=(const Gene&) = default;
};

// The base of each gene kind. The kind's class states its identity once,
// as `static constexpr int Type` and `SubType`; every gene of the class
// carries it in its header, and the gene type registry takes it from there.
// Its payload it states once too, as `static const MemberTable& Table()`.
// Copying values is the member-wise copy of the kind's class.
template <class Kind>
class GeneOf : public Gene {
 public:
  const MemberTable& Members() const override { return Kind::Table(); }
  std::unique_ptr<Gene> Clone() const override {
    return std::unique_ptr<Gene>(new Kind(static_cast<const Kind&>(*this)));
  }
  void CopyValuesFrom(const Gene& other) override {
    const Kind* same = dynamic_cast<const Kind*>(&other);
    if (same == nullptr || same == this) return;
    const std::int16_t slot = Numeric_ID;
    static_cast<Kind&>(*this) = *same;
    Numeric_ID = slot;
  }

 protected:
  GeneOf() {
    GeneType = static_cast<std::uint8_t>(Kind::Type);
    GeneSubType = static_cast<std::uint8_t>(Kind::SubType);
  }
};

// Whether the gene is of the kind of class `Kind` (by its header's type and
// subtype, as the file gives them).
template <class Kind>
bool IsKind(const Gene& gene) {
  return gene.GeneType == Kind::Type && gene.GeneSubType == Kind::SubType;
}

}  // namespace tessaly
