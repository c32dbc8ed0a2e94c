/*
 * Names a lobe from the role table, with a numbered fallback outside it, negative numbers
 * included.
 */
#include "genes/brain/BrainVocabulary.h"

namespace tessaly::BrainVocabulary {

std::string LobeName(int n) {
  if (n >= 0 && n < LobeRoleCount) return LobeRoleNames[static_cast<std::size_t>(n)];
  return "Lobe " + std::to_string(n);
}

}  // namespace tessaly::BrainVocabulary
