#pragma once

#include <array>
#include <cstdint>

#include "genome/Gene.h"

namespace tessaly {

// A chemical emitter gene: one locus releases one chemical.
// 8 payload bytes; Threshold comes before Rate in the file.
class clsEmitter : public GeneOf<clsEmitter> {
 public:
  // The kind's identity: its gene type and subtype.
  static constexpr int Type = 1;
  static constexpr int SubType = 1;

  std::uint8_t Organ = 0;
  std::uint8_t Tissue = 0;
  std::uint8_t Locus = 0;
  std::uint8_t Chem = 0;
  std::uint8_t Threshold = 0;
  std::uint8_t Rate = 1;
  std::uint8_t Gain = 255;
  std::uint8_t Flags = 0;

  static constexpr int PayloadSize = 8;

  // The payload, stated once.
  static const MemberTable& Table();
};

}  // namespace tessaly
