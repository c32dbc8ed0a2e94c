/*
 * Builds the lists from which an instinct condition's lobe and neurone are chosen, so that an
 * entry's position equals the stored number. The neurone list depends on the lobe, and a stored
 * neurone is checked against the list of its own lobe.
 */
#include "genes/brain/InstinctVocabulary.h"

#include "app/Formatting.h"
#include "genes/brain/BrainVocabulary.h"

namespace tessaly::InstinctVocabulary {

namespace bv = BrainVocabulary;

std::vector<std::string> LobeEntries() {
  std::vector<std::string> entries{NotUsed};
  for (int n = 1; n < bv::LobeRoleCount; ++n) entries.emplace_back(bv::LobeRoleNames[static_cast<std::size_t>(n)]);
  return entries;
}

std::vector<std::string> NeuroneEntries(int lobe) {
  // In C++ the remainder of a negative number can be negative, hence the second step: -1 gives -1,
  // then 7, while 8 gives 0.
  const int l = ((lobe % bv::LobeRoleCount) + bv::LobeRoleCount) % bv::LobeRoleCount;
  std::vector<std::string> entries;
  switch (l) {
    case 0:
      entries.emplace_back(NotUsed);
      break;
    case 1:
      for (int n = 0; n < bv::DriveCount; ++n) entries.emplace_back(bv::DriveNames[static_cast<std::size_t>(n)]);
      break;
    case 2:
      for (int n = 0; n < IdNeuroneCount; ++n) entries.push_back("<ID " + PlainDecimal(n) + ">");
      break;
    case 3:
      for (int n = 0; n < bv::DecisionCount; ++n) {
        entries.push_back(std::string("verb: ") + bv::DecisionNames[static_cast<std::size_t>(n)]);
      }
      break;
    case 4:
      // No closing ">" here, unlike the stimulus source and attention lobes.
      for (int n = 0; n < IdNeuroneCount; ++n) entries.push_back("Noun: <ID " + PlainDecimal(n));
      break;
    case 5:
      // Sensory entry 0 means "none"; neurone n is entry n + 1.
      for (int n = 1; n < bv::SensoryCount; ++n) entries.emplace_back(bv::SensoryNames[static_cast<std::size_t>(n)]);
      break;
    case 6:
      for (int n = 0; n < bv::DecisionCount; ++n) entries.emplace_back(bv::DecisionNames[static_cast<std::size_t>(n)]);
      break;
    // Only lobe 7 arrives here, since the number was folded into 0 to 7.
    default:
      for (int n = 0; n < IdNeuroneCount; ++n) entries.push_back(" IT is <ID " + PlainDecimal(n) + ">");
      break;
  }
  return entries;
}

int NeuroneEntry(int lobe, int neurone) {
  // The list is built just to count it: lobe 1 has 16 entries, so neurone 15 stays and 16 becomes
  // 0.
  const auto count = static_cast<int>(NeuroneEntries(lobe).size());
  return neurone >= 0 && neurone < count ? neurone : 0;
}

}  // namespace tessaly::InstinctVocabulary
