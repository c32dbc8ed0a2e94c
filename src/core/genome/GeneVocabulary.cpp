/*
 * Turns a type and subtype into a name, checking the subtype against the size of that type's
 * table: (1, 4) gives "Chemical Initial Concentration" and (1, 5) gives nullptr.
 */
#include "genome/GeneVocabulary.h"

namespace tessaly::GeneVocabulary {

const char* SubtypeName(int type, int subtype) {
  if (subtype < 0) return nullptr;
  const auto index = static_cast<std::size_t>(subtype);
  switch (type) {
    case 0: return index < BrainGeneNames.size() ? BrainGeneNames[index] : nullptr;
    case 1: return index < BiochemistryGeneNames.size() ? BiochemistryGeneNames[index] : nullptr;
    case 2: return index < CreatureGeneNames.size() ? CreatureGeneNames[index] : nullptr;
    default: return nullptr;
  }
}

}  // namespace tessaly::GeneVocabulary
