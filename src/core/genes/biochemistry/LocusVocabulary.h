#pragma once

#include <string>
#include <vector>

namespace tessaly::LocusVocabulary {

// Organs and creature tissues of a locus address.
inline constexpr const char* OrganNames[] = {"Brain", "Creature"};
inline constexpr int OrganCount = 2;

inline constexpr const char* CreatureTissueNames[] = {"Somatic",  "Circulatory",  "Reproductive",
                                                      "Immune",   "Sensorimotor", "Drive levels"};
inline constexpr int CreatureTissueCount = 6;

// The brain has 32 lobes as tissues.
inline constexpr int BrainTissueCount = 32;

// Which locus lists a window shows: receptors and emitters see different
// loci in most tissues.
enum class LocusRole { Receptor, Emitter };

// The tissue names of an organ: the 32 lobe names for the brain, the six
// creature tissues for the creature; empty for any other organ.
std::vector<std::string> TissueNames(int organ);

// The locus names of an organ and tissue for a receptor or an emitter; empty
// when organ or tissue names no list.
std::vector<std::string> LocusNames(int organ, int tissue, LocusRole role);

// A stored address brought into range the way the editor restores it: the
// tissue is lowered to the last tissue of the organ and the locus to the last
// locus of that tissue. The organ is assumed to be in range (the reader
// folds it).
struct ClampedAddress {
  int organ;
  int tissue;
  int locus;
};
ClampedAddress ClampAddress(int organ, int tissue, int locus, LocusRole role);

}  // namespace tessaly::LocusVocabulary
