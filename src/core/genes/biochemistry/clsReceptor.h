#pragma once

#include <array>
#include <cstdint>

#include "genome/Gene.h"

namespace tessaly {

// A chemical receptor gene: one chemical drives one locus.
// 8 payload bytes.
class clsReceptor : public GeneOf<clsReceptor> {
 public:
  // The kind's identity: its gene type and subtype.
  static constexpr int Type = 1;
  static constexpr int SubType = 0;

  std::uint8_t Organ = 0;
  std::uint8_t Tissue = 0;
  std::uint8_t Locus = 0;
  std::uint8_t Chem = 0;
  std::uint8_t Threshold = 0;
  std::uint8_t Nominal = 0;
  std::uint8_t Gain = 255;
  std::uint8_t Flags = 0;

  static constexpr int PayloadSize = 8;

  // The payload, stated once.
  static const MemberTable& Table();
};

}  // namespace tessaly
