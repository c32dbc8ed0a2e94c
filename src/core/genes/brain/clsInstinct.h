#pragma once

#include <array>
#include <cstdint>

#include "genome/Gene.h"

namespace tessaly {

// An instinct gene: up to three lobe/neurone conditions,
// a decision and a reinforcing chemical. 9 payload bytes.
class clsInstinct : public GeneOf<clsInstinct> {
 public:
  // The kind's identity: its gene type and subtype.
  static constexpr int Type = 2;
  static constexpr int SubType = 5;

  std::array<std::uint8_t, 3> lobe{0, 0, 0};
  std::array<std::uint8_t, 3> Neu{0, 0, 0};
  std::uint8_t Motor = 0;
  std::uint8_t Reinforcer = 0;
  std::uint8_t Reinforcement = 0;

  static constexpr int PayloadSize = 9;

  // The payload, stated once.
  static const MemberTable& Table();
};

}  // namespace tessaly
