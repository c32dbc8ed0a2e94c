#pragma once

#include <array>
#include <cstdint>

#include "genome/Gene.h"

namespace tessaly {

// An initial concentration gene: the starting amount of
// one chemical. 2 payload bytes.
class clsInject : public GeneOf<clsInject> {
 public:
  // The kind's identity: its gene type and subtype.
  static constexpr int Type = 1;
  static constexpr int SubType = 4;

  std::uint8_t Chem = 0;
  std::uint8_t Conc = 0;

  static constexpr int PayloadSize = 2;

  // The payload, stated once.
  static const MemberTable& Table();
};

}  // namespace tessaly
