#pragma once

#include <array>
#include <cstdint>

#include "genome/Gene.h"

namespace tessaly {

// An appearance gene: the set of body parts grown for one
// body area. 2 payload bytes.
class clsAppearance : public GeneOf<clsAppearance> {
 public:
  // The kind's identity: its gene type and subtype.
  static constexpr int Type = 2;
  static constexpr int SubType = 2;

  std::uint8_t Region = 0;
  std::uint8_t Variety = 0;

  static constexpr int PayloadSize = 2;

  // The payload, stated once.
  static const MemberTable& Table();
};

}  // namespace tessaly
