#pragma once

#include <array>
#include <cstdint>

#include "genome/Gene.h"

namespace tessaly {

// A gait gene: the poses played while walking in one gait.
// 9 payload bytes.
class clsGait : public GeneOf<clsGait> {
 public:
  // The kind's identity: its gene type and subtype.
  static constexpr int Type = 2;
  static constexpr int SubType = 4;

  std::uint8_t Drive = 0;
  std::array<std::uint8_t, 8> Anim{0, 0, 0, 0, 0, 0, 0, 0};

  static constexpr int PayloadSize = 9;

  // The payload, stated once.
  static const MemberTable& Table();
};

}  // namespace tessaly
