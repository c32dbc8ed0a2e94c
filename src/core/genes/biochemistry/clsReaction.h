#pragma once

#include <array>
#include <cstdint>

#include "genome/Gene.h"

namespace tessaly {

// A chemical reaction gene: two reactants into two
// products at a rate. 9 payload bytes; counts and chemicals alternate.
class clsReaction : public GeneOf<clsReaction> {
 public:
  // The kind's identity: its gene type and subtype.
  static constexpr int Type = 1;
  static constexpr int SubType = 2;

  std::array<std::uint8_t, 4> Conc{1, 1, 1, 1};
  std::array<std::uint8_t, 4> Chem{0, 0, 0, 0};
  std::uint8_t Rate = 32;

  static constexpr int PayloadSize = 9;

  // The payload, stated once.
  static const MemberTable& Table();
};

}  // namespace tessaly
