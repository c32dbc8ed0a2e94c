#pragma once

#include <array>
#include <cstdint>

#include "genes/brain/SVRule.h"
#include "genome/Gene.h"

namespace tessaly {

// A brain lobe gene: one rectangle of neurones and its
// two dendrite types. 112 payload bytes.
class clsBrainLobe : public GeneOf<clsBrainLobe> {
 public:
  // The kind's identity: its gene type and subtype.
  static constexpr int Type = 0;
  static constexpr int SubType = 0;

  using PerDendrite = std::array<std::uint8_t, 2>;

  std::uint8_t x = 0;
  std::uint8_t y = 0;
  // Width and Height default to 1, the least SetMembers asks for, so a new lobe has one neurone
  // and is within bounds.
  std::uint8_t Width = 1;
  std::uint8_t Height = 1;
  std::uint8_t Perceptible = 0;
  std::uint8_t Threshold = 0;
  std::uint8_t Leakage = 0;
  std::uint8_t RestState = 0;
  std::uint8_t Attenuation = 0;
  SVRule StateRule;
  std::uint8_t Flags = 0;
  PerDendrite Source{};
  PerDendrite min{};
  PerDendrite max{};
  PerDendrite Spread{};
  PerDendrite FanWidth{};
  PerDendrite InitialLTWMin{};
  PerDendrite InitialLTWMax{};
  PerDendrite InitialStrengthMin{};
  PerDendrite InitialStrengthMax{};
  PerDendrite Migration{};
  PerDendrite RelaxSus{};
  PerDendrite RelaxSTW{};
  PerDendrite LTWRate{};
  PerDendrite GainStrength{};
  PerDendrite LoseStrength{};
  SVRule GainStrengthRule1, GainStrengthRule2;
  SVRule LoseStrengthRule1, LoseStrengthRule2;
  SVRule SusRule1, SusRule2;
  SVRule ReinforceRule1, ReinforceRule2;

  // 40 single bytes (10 for the lobe, 15 for each dendrite type) plus nine rules, which leaves 72
  // bytes or 8 per rule. A change to the fields in WritePayload has to be matched here.
  static constexpr int PayloadSize = 112;

  // Neurones in the lobe, and the least and greatest number of dendrites.
  long NumNeus() const;
  long MinDens() const;
  long MaxDens() const;

  // The payload, stated once.
  static const MemberTable& Table();
};

}  // namespace tessaly
