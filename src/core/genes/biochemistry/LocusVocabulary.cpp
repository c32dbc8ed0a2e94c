/*
 * Turns the numeric organ, tissue and locus of a gene into lists of names, and brings an address
 * into the range of those lists. The clamp measures the very lists the other two functions return,
 * so a table that grows or shrinks moves the limits with it.
 */
#include "genes/biochemistry/LocusVocabulary.h"

#include "genes/brain/BrainVocabulary.h"

namespace tessaly::LocusVocabulary {

namespace {

template <std::size_t N>
std::vector<std::string> Rows(const std::array<const char*, N>& table) {
  return {table.begin(), table.end()};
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
  // The brain's lobes share one locus list per role, so tissue is not looked at here.
  if (organ == 0) return receptor ? Rows(BrainReceptorLocusNames) : Rows(BrainEmitterLocusNames);
  if (organ != 1) return {};
  switch (tissue) {
    case 0: return receptor ? Rows(SomaticReceptorLocusNames) : Rows(SomaticEmitterLocusNames);
    case 1: return Rows(CirculatoryLocusNames);
    case 2: return receptor ? Rows(ReproductiveReceptorLocusNames) : Rows(ReproductiveEmitterLocusNames);
    case 3: return receptor ? Rows(ImmuneReceptorLocusNames) : Rows(ImmuneEmitterLocusNames);
    case 4: return receptor ? Rows(SensorimotorReceptorLocusNames) : Rows(SensorimotorEmitterLocusNames);
    case 5: return Rows(BrainVocabulary::DriveNames);
    default: return {};
  }
}

// The tissue is lowered first because the locus list depends on it. For organ 1, tissue 9 and
// locus 20 become 5 and 15, the last of the 16 drive names. Negative numbers pass unchanged, as
// does a part whose list is empty.
ClampedAddress ClampAddress(int organ, int tissue, int locus, LocusRole role) {
  ClampedAddress address{organ, tissue, locus};
  const auto tissues = static_cast<int>(TissueNames(organ).size());
  if (tissues > 0 && address.tissue >= tissues) address.tissue = tissues - 1;
  const auto loci = static_cast<int>(LocusNames(organ, address.tissue, role).size());
  if (loci > 0 && address.locus >= loci) address.locus = loci - 1;
  return address;
}

}  // namespace tessaly::LocusVocabulary
