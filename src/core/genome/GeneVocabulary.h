#pragma once

#include <array>

namespace tessaly::GeneVocabulary {

inline constexpr std::array<const char*, 3> GeneTypeNames{"Brain", "Biochemistry", "Creature"};
inline constexpr int GeneTypeCount = 3;

inline constexpr std::array<const char*, 1> BrainGeneNames{"Lobe"};
inline constexpr int BrainGeneCount = 1;

inline constexpr std::array<const char*, 5> BiochemistryGeneNames{
    "Chemical Receptor", "Chemical Emitter", "Chemical Reaction", "Chemical Half-Life",
    "Chemical Initial Concentration"};
inline constexpr int BiochemistryGeneCount = 5;

inline constexpr std::array<const char*, 8> CreatureGeneNames{
    "Stimulus", "Genus", "Appearance", "Pose", "Gait", "Instinct", "Pigment", "Pigment Bleed"};
inline constexpr int CreatureGeneCount = 8;

// Eight entries, but only the first seven are life stages a gene can have.
inline constexpr std::array<const char*, 8> LifeStageNames{
    "Embryo", "Child", "Youth", "Adolescence", "Adult", "Senior", "Old", "-Invalid-"};
inline constexpr int LifeStageCount = 7;

// Subtype name of a (type, subtype) pair, or nullptr when there is none.
const char* SubtypeName(int type, int subtype);

}  // namespace tessaly::GeneVocabulary
