#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tessaly {

class Genome;
class GeneView;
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

// The record every gene kind shares: the common header, the window
// bookkeeping and the payload codec each kind implements.
class Gene {
 public:
  virtual ~Gene() = default;
  Gene(const Gene&) = delete;
  Gene& operator=(const Gene&) = delete;

  std::int16_t Numeric_ID = 0;
  bool WriteChanges = false;
  GeneView* View = nullptr;
  bool IsOpen = false;

  std::uint8_t GeneType = 0;
  std::uint8_t GeneSubType = 0;
  std::uint8_t SwitchOn = 0;
  std::uint8_t Mutability = 0;
  std::uint8_t ID = 0;
  std::uint8_t Generation = 0;

  // Reads the payload at the genome's read cursor (the header is read).
  virtual void SetMembers(Genome& genome) = 0;

  // Takes an open window's values first, then writes the header and payload.
  void GetMembers(Genome& genome);

  // Visits every payload member by name, in payload order.
  virtual void VisitMembers(MemberVisitor& visitor) = 0;

  // Length of the payload in bytes.
  virtual int PayloadLength() const = 0;

  // Every load makes and releases genes by the hundred; freed gene blocks
  // are kept per size and reused instead of going back to the heap.
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size) noexcept;

 protected:
  Gene() = default;
  // Appends the payload after the header has been written.
  virtual void WritePayload(Genome& genome) = 0;
};

}  // namespace tessaly
