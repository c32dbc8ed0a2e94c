#pragma once

#include <array>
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

// The locus tables. Row numbers are the stored Locus values.
inline constexpr std::array<const char*, 33> BrainReceptorLocusNames{
    "Threshold", "Leakage", "Gain", "Den(0) relax susceptibility", "Den(0) relax STW", "Den(0) relax LTW",
    "Den(0) Strength gain rate", "Den(0) Strength loss rate", "Den(1) relax susceptibility",
    "Den(1) relax STW", "Den(1) relax LTW", "Den(1) Strength gain rate", "Den(1) Strength loss rate",
    "Chemical 0", "Chemical 1", "Chemical 2", "Chemical 3", "Cell(0) State", "Cell(1) State",
    "Cell(2) State", "Cell(3) State", "Cell(4) State", "Cell(5) State", "Cell(6) State", "Cell(7) State",
    "Cell(8) State", "Cell(9) State", "Cell(10) State", "Cell(11) State", "Cell(12) State",
    "Cell(13) State", "Cell(14) State", "Cell(15) State"};
inline constexpr std::array<const char*, 19> BrainEmitterLocusNames{
    "Lobe activity", "# Loose dens/cells type0", "# Loose dens/cells type1", "Cell(0) Output",
    "Cell(1) Output", "Cell(2) Output", "Cell(3) Output", "Cell(4) Output", "Cell(5) Output",
    "Cell(6) Output", "Cell(7) Output", "Cell(8) Output", "Cell(9) Output", "Cell(10) Output",
    "Cell(11) Output", "Cell(12) Output", "Cell(13) Output", "Cell(14) Output", "Cell(15) Output"};
inline constexpr std::array<const char*, 7> SomaticReceptorLocusNames{
    "become a child", "become adolescent", "become youth", "become adult",
    "become old",     "become senile",     "die of old age"};
inline constexpr std::array<const char*, 1> SomaticEmitterLocusNames{"Muscle energy used"};
inline constexpr std::array<const char*, 8> CirculatoryLocusNames{
    "Floating recep-emit 0", "Floating recep-emit 1", "Floating recep-emit 2", "Floating recep-emit 3",
    "Floating recep-emit 4", "Floating recep-emit 5", "Floating recep-emit 6", "Floating recep-emit 7"};
inline constexpr std::array<const char*, 2> ReproductiveReceptorLocusNames{"Become fertile if high",
                                                                          "Receptive to sperm if >0"};
inline constexpr std::array<const char*, 2> ReproductiveEmitterLocusNames{"I am fertile (egg/sperm ready)",
                                                                         "I am pregnant (egg&sperm ready)"};
inline constexpr std::array<const char*, 1> ImmuneReceptorLocusNames{"Die if non-zero!"};
inline constexpr std::array<const char*, 1> ImmuneEmitterLocusNames{"I'm dead (post-mortem chemistry)"};
// Rows 8 + g name gait g of the gait gene.
inline constexpr std::array<const char*, 16> SensorimotorReceptorLocusNames{
    "Involuntary Action 0", "Involuntary Action 1", "Involuntary Action 2", "Involuntary Action 3",
    "Involuntary Action 4", "Involuntary Action 5", "Involuntary Action 6", "Involuntary Action 7",
    "<normal walk gait (DO NOT USE)>", "Special gait 1", "Special gait 2", "Special gait 3",
    "Special gait 4", "Special gait 5", "Special gait 6", "Special gait 7"};
inline constexpr std::array<const char*, 6> SensorimotorEmitterLocusNames{
    "Permanently Active (255)", "I'm Asleep (255)", "Air is this cold", "Air is this hot",
    "Light level", "Crowdedness"};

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
