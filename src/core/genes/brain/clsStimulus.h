#pragma once

#include <array>
#include <cstdint>

#include "genome/Gene.h"

namespace tessaly {

// A stimulus gene: what one stimulus does to the creature.
// 13 payload bytes, none of them folded.
class clsStimulus : public GeneOf<clsStimulus> {
 public:
  // The kind's identity: its gene type and subtype.
  static constexpr int Type = 2;
  static constexpr int SubType = 0;

  std::uint8_t stimulus = 0;
  std::uint8_t Significance = 0;
  std::uint8_t Neu = 255;
  std::uint8_t Intensity = 0;
  std::uint8_t Features = 0;
  std::array<std::uint8_t, 4> Chem{0, 0, 0, 0};
  std::array<std::uint8_t, 4> Amount{0, 0, 0, 0};

  static constexpr int PayloadSize = 13;

  // The payload, stated once.
  static const MemberTable& Table();
};

}  // namespace tessaly
