#pragma once

#include <array>
#include <cstdint>

#include "genome/Gene.h"

namespace tessaly {

// A pigment gene: the amount of one skin pigment.
// 2 payload bytes.
class clsColour : public GeneOf<clsColour> {
 public:
  // The kind's identity: its gene type and subtype.
  static constexpr int Type = 2;
  static constexpr int SubType = 6;

  std::uint8_t Pigment = 0;
  std::uint8_t Intensity = 128;

  static constexpr int PayloadSize = 2;

  // The payload, stated once.
  static const MemberTable& Table();
};

}  // namespace tessaly
