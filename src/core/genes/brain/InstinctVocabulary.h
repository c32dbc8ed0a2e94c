#pragma once

#include <string>
#include <vector>

namespace tessaly::InstinctVocabulary {

// The text shown for an unused condition, in the lobe list and as the only
// neurone of lobe 0.
inline constexpr const char* NotUsed = "<NOT USED>";

// Number of neurones listed for the stimulus source, noun and attention lobes.
inline constexpr int IdNeuroneCount = 40;

// The entries of a condition's lobe list: "<NOT USED>" in place of lobe 0,
// then the role names of lobes 1..7. The entry index is the stored lobe.
std::vector<std::string> LobeEntries();

// The entries of a condition's neurone list for lobe L (0..7), in order; the
// entry index is the stored neurone. A lobe outside 0..7 is taken modulo 8,
// as the lobe list selects it.
std::vector<std::string> NeuroneEntries(int lobe);

// The neurone entry a stored neurone selects: itself when the lobe's list has
// that entry, otherwise entry 0.
int NeuroneEntry(int lobe, int neurone);

}  // namespace tessaly::InstinctVocabulary
