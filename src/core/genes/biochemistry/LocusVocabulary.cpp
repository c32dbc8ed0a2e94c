#include "genes/biochemistry/LocusVocabulary.h"

#include "genes/brain/BrainVocabulary.h"

namespace tessaly::LocusVocabulary {

namespace {

std::vector<std::string> BrainReceptorLoci() {
  std::vector<std::string> names{"Threshold",
                                 "Leakage",
                                 "Gain",
                                 "Den(0) relax susceptibility",
                                 "Den(0) relax STW",
                                 "Den(0) relax LTW",
                                 "Den(0) Strength gain rate",
                                 "Den(0) Strength loss rate",
                                 "Den(1) relax susceptibility",
                                 "Den(1) relax STW",
                                 "Den(1) relax LTW",
                                 "Den(1) Strength gain rate",
                                 "Den(1) Strength loss rate",
                                 "Chemical 0",
                                 "Chemical 1",
                                 "Chemical 2",
                                 "Chemical 3"};
  for (int cell = 0; cell < 16; ++cell) names.push_back("Cell(" + std::to_string(cell) + ") State");
  return names;
}

std::vector<std::string> BrainEmitterLoci() {
  std::vector<std::string> names{"Lobe activity", "# Loose dens/cells type0", "# Loose dens/cells type1"};
  for (int cell = 0; cell < 16; ++cell) names.push_back("Cell(" + std::to_string(cell) + ") Output");
  return names;
}

std::vector<std::string> CirculatoryLoci() {
  std::vector<std::string> names;
  for (int i = 0; i < 8; ++i) names.push_back("Floating recep-emit " + std::to_string(i));
  return names;
}

std::vector<std::string> SensorimotorReceptorLoci() {
  std::vector<std::string> names;
  for (int i = 0; i < 8; ++i) names.push_back("Involuntary Action " + std::to_string(i));
  names.push_back("<normal walk gait (DO NOT USE)>");
  for (int i = 1; i < 8; ++i) names.push_back("Special gait " + std::to_string(i));
  return names;
}

std::vector<std::string> DriveLoci() {
  return {BrainVocabulary::DriveNames.begin(), BrainVocabulary::DriveNames.end()};
}

}  // namespace

std::vector<std::string> TissueNames(int organ) {
  std::vector<std::string> names;
  if (organ == 0) {
    for (int lobe = 0; lobe < BrainTissueCount; ++lobe) names.push_back(BrainVocabulary::LobeName(lobe));
  } else if (organ == 1) {
    names.assign(std::begin(CreatureTissueNames), std::end(CreatureTissueNames));
  }
  return names;
}

std::vector<std::string> LocusNames(int organ, int tissue, LocusRole role) {
  const bool receptor = role == LocusRole::Receptor;
  if (organ == 0) return receptor ? BrainReceptorLoci() : BrainEmitterLoci();
  if (organ != 1) return {};
  switch (tissue) {
    case 0:
      if (receptor) {
        return {"become a child", "become adolescent", "become youth", "become adult",
                "become old",     "become senile",     "die of old age"};
      }
      return {"Muscle energy used"};
    case 1: return CirculatoryLoci();
    case 2:
      if (receptor) return {"Become fertile if high", "Receptive to sperm if >0"};
      return {"I am fertile (egg/sperm ready)", "I am pregnant (egg&sperm ready)"};
    case 3:
      if (receptor) return {"Die if non-zero!"};
      return {"I'm dead (post-mortem chemistry)"};
    case 4:
      if (receptor) return SensorimotorReceptorLoci();
      return {"Permanently Active (255)", "I'm Asleep (255)", "Air is this cold", "Air is this hot",
              "Light level", "Crowdedness"};
    case 5: return DriveLoci();
    default: return {};
  }
}

ClampedAddress ClampAddress(int organ, int tissue, int locus, LocusRole role) {
  ClampedAddress address{organ, tissue, locus};
  const auto tissues = static_cast<int>(TissueNames(organ).size());
  if (tissues > 0 && address.tissue >= tissues) address.tissue = tissues - 1;
  const auto loci = static_cast<int>(LocusNames(organ, address.tissue, role).size());
  if (loci > 0 && address.locus >= loci) address.locus = loci - 1;
  return address;
}

}  // namespace tessaly::LocusVocabulary
