#pragma once

#include <cstdint>
#include <string>

#include "genome/Gene.h"

namespace tessaly {

// A pose gene: one numbered body pose as a string of 15
// characters. 16 payload bytes.
class clsPose : public GeneOf<clsPose> {
 public:
  // The kind's identity: its gene type and subtype.
  static constexpr int Type = 2;
  static constexpr int SubType = 3;

  static constexpr std::size_t PoseLength = 15;
  static constexpr int PayloadSize = 16;

  std::uint8_t pose = 0;

  std::string PoseString = std::string(PoseLength, 'X');

  // The payload, stated once.
  static const MemberTable& Table();
};

}  // namespace tessaly
