#pragma once

#include <cstdint>
#include <string>

#include "genome/Gene.h"

namespace tessaly {

// The genus gene: the species and the monikers of the
// parents' genomes. 9 payload bytes.
class clsSpecies : public GeneOf<clsSpecies> {
 public:
  // The kind's identity: its gene type and subtype.
  static constexpr int Type = 2;
  static constexpr int SubType = 1;

  clsSpecies();

  static constexpr int PayloadSize = 9;

  std::uint8_t Genus = 0;
  std::string Mum = "EVE_";
  std::string Dad = "ADAM";

  // The payload, stated once.
  static const MemberTable& Table();
};

// The four species, indexed by Genus.
inline constexpr const char* SpeciesNames[4] = {"Trel", "Morvath", "Skorr", "Aulm"};

}  // namespace tessaly
