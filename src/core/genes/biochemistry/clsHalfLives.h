#pragma once

#include <array>
#include <cstdint>

#include "genome/Gene.h"

namespace tessaly {

// A chemical half-lives gene: a decay speed for each of
// the 256 chemicals. 256 payload bytes.
class clsHalfLives : public GeneOf<clsHalfLives> {
 public:
  // The kind's identity: its gene type and subtype.
  static constexpr int Type = 1;
  static constexpr int SubType = 3;

  clsHalfLives();

  std::array<std::uint8_t, 256> HalfLife{};

  static constexpr int PayloadSize = 256;

  // The payload, stated once.
  static const MemberTable& Table();
};

}  // namespace tessaly
