#pragma once

#include <array>
#include <cstdint>

#include "genome/Gene.h"

namespace tessaly {

// A pigment bleed gene: colour rotation and swap.
// 2 payload bytes.
class clsColourBleed : public GeneOf<clsColourBleed> {
 public:
  // The kind's identity: its gene type and subtype.
  static constexpr int Type = 2;
  static constexpr int SubType = 7;

  std::uint8_t Rotation = 0;
  std::uint8_t Swap = 128;

  static constexpr int PayloadSize = 2;

  // The payload, stated once.
  static const MemberTable& Table();
};

}  // namespace tessaly
