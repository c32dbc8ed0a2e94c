// The vocabulary tables whose order is part of the file format, the locus
// lists and their clamping, and the instinct neurone lists.

#include <gtest/gtest.h>

#include "genes/biochemistry/HalfLifeLabels.h"
#include "genes/biochemistry/LocusVocabulary.h"
#include "genes/brain/BrainVocabulary.h"
#include "genes/brain/InstinctVocabulary.h"
#include "genes/brain/SVRuleText.h"
#include "genome/GeneVocabulary.h"

namespace tessaly {
namespace {

namespace bv = BrainVocabulary;
namespace lv = LocusVocabulary;
namespace iv = InstinctVocabulary;

// The rows are spot checks: an entry inserted or dropped above a checked row shifts it and fails
// here, even when the table's size is corrected to match.
TEST(VocabularyTables, CountsAndRowsThatStoredNumbersIndex) {
  EXPECT_EQ(GeneVocabulary::LifeStageNames.size(), 8u);
  EXPECT_EQ(GeneVocabulary::LifeStageCount, 7);  // "-Invalid-" is never offered
  EXPECT_STREQ(GeneVocabulary::LifeStageNames[6], "Old");
  EXPECT_STREQ(GeneVocabulary::LifeStageNames[7], "-Invalid-");

  EXPECT_EQ(SVRuleTokens.size(), 31u);
  EXPECT_EQ(SVRuleTokenCount, 30);  // the highest valid token, not the number of tokens
  EXPECT_STREQ(SVRuleTokens[0], "<end>");
  EXPECT_STREQ(SVRuleTokens[9], "state");
  EXPECT_STREQ(SVRuleTokens[23], "PLUS");
  EXPECT_STREQ(SVRuleTokens[28], "<unused>");
  EXPECT_STREQ(SVRuleTokens[29], "<unused>");
  EXPECT_STREQ(SVRuleTokens[30], "<ERROR>");

  EXPECT_STREQ(HalfLifeLabels[0], "Instantly");
  EXPECT_STREQ(HalfLifeLabels[4], "5 secs");
  EXPECT_STREQ(HalfLifeLabels[9], "2.5 mins");
  EXPECT_STREQ(HalfLifeLabels[19], "3 days");
  EXPECT_STREQ(HalfLifeLabels[31], "52 years");

  EXPECT_EQ(bv::DriveNames.size(), static_cast<std::size_t>(bv::DriveCount));
  EXPECT_EQ(bv::StimulusNames.size(), static_cast<std::size_t>(bv::StimulusCount));
  EXPECT_EQ(bv::SensoryNames.size(), static_cast<std::size_t>(bv::SensoryCount));
  EXPECT_EQ(bv::DecisionNames.size(), static_cast<std::size_t>(bv::DecisionCount));
  EXPECT_EQ(bv::LobeRoleNames.size(), static_cast<std::size_t>(bv::LobeRoleCount));
  // The size checks above compare each table with its own count, so they still pass if both change
  // together; these literals pin the numbers themselves.
  EXPECT_EQ(bv::SensoryCount, 33);
  EXPECT_EQ(bv::StimulusCount, 36);
  EXPECT_STREQ(bv::StimulusNames[35], "involuntary action 7");
  // Involuntary action n is stimulus 28 + n, so 0 to 7 fill rows 28 to 35, right after the four
  // spare rows.
  EXPECT_STREQ(bv::StimulusNames[28], "involuntary action 0");
  for (std::size_t i = 24; i <= 27; ++i) EXPECT_STREQ(bv::StimulusNames[i], "<spare action>");
  for (std::size_t i = 12; i <= 15; ++i) EXPECT_STREQ(bv::DecisionNames[i], "<unallocated1>");
  EXPECT_STREQ(bv::SensoryNames[0], "<none>");
  EXPECT_STREQ(bv::SensoryNames[1], "I've been patted");
  EXPECT_STREQ(bv::SensoryNames[21], "<spare2>");
  EXPECT_STREQ(bv::SensoryNames[32], "<spare13>");
  EXPECT_STREQ(bv::DriveNames[12], "SEX DRIVE");
}

// Numbers 0 to 7 give role names. From 8 on the name carries the lobe's own number, not a count
// that restarts after the roles: 8 is "Lobe 8".
TEST(LobeName, RoleNamesThenLobeNumbers) {
  EXPECT_EQ(bv::LobeName(0), "Perceptible i/ps");
  EXPECT_EQ(bv::LobeName(7), "Attention/Seek o/ps");
  EXPECT_EQ(bv::LobeName(8), "Lobe 8");
  EXPECT_EQ(bv::LobeName(31), "Lobe 31");
}

// Organ 0 is the brain, whose tissues are its 32 lobes, and organ 1 the creature with 6 tissues.
// Another organ gives an empty list, so callers must check before indexing.
TEST(LocusTables, TissueListsOfTheTwoOrgans) {
  const auto brain = lv::TissueNames(0);
  ASSERT_EQ(brain.size(), 32u);
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(brain[i], bv::LobeRoleNames[i]);
  EXPECT_EQ(brain[8], "Lobe 8");
  EXPECT_EQ(brain[31], "Lobe 31");

  const auto creature = lv::TissueNames(1);
  ASSERT_EQ(creature.size(), 6u);
  EXPECT_EQ(creature[0], "Somatic");
  EXPECT_EQ(creature[5], "Drive levels");

  EXPECT_TRUE(lv::TissueNames(2).empty());
}

TEST(LocusTables, EachOrganTissueAndRoleSelectsItsList) {
  struct Case {
    int organ, tissue;
    lv::LocusRole role;
    std::size_t rows;
    std::string first, last;
  };
  using R = lv::LocusRole;
  // Receptor and emitter lists of one tissue can differ in length and content, so a locus number
  // means nothing without its role: in tissue 4 of the creature, 16 receptor rows stand against 6
  // emitter rows.
  const Case cases[] = {
      {0, 0, R::Receptor, 33, "Threshold", "Cell(15) State"},
      {0, 31, R::Receptor, 33, "Threshold", "Cell(15) State"},  // whatever the lobe
      {0, 5, R::Emitter, 19, "Lobe activity", "Cell(15) Output"},
      {1, 0, R::Receptor, 7, "become a child", "die of old age"},
      {1, 0, R::Emitter, 1, "Muscle energy used", "Muscle energy used"},
      {1, 1, R::Receptor, 8, "Floating recep-emit 0", "Floating recep-emit 7"},
      {1, 1, R::Emitter, 8, "Floating recep-emit 0", "Floating recep-emit 7"},
      {1, 2, R::Receptor, 2, "Become fertile if high", "Receptive to sperm if >0"},
      {1, 2, R::Emitter, 2, "I am fertile (egg/sperm ready)", "I am pregnant (egg&sperm ready)"},
      {1, 3, R::Receptor, 1, "Die if non-zero!", "Die if non-zero!"},
      {1, 3, R::Emitter, 1, "I'm dead (post-mortem chemistry)", "I'm dead (post-mortem chemistry)"},
      {1, 4, R::Receptor, 16, "Involuntary Action 0", "Special gait 7"},
      {1, 4, R::Emitter, 6, "Permanently Active (255)", "Crowdedness"},
      {1, 5, R::Receptor, 16, "PAIN", "NOTALLOCATED4"},
      {1, 5, R::Emitter, 16, "PAIN", "NOTALLOCATED4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "organ " << c.organ << " tissue " << c.tissue);
    const auto names = lv::LocusNames(c.organ, c.tissue, c.role);
    // Fatal, because front() and back() on an empty list are undefined. It also ends the whole
    // test, so the cases after a failing one are not run.
    ASSERT_EQ(names.size(), c.rows);
    EXPECT_EQ(names.front(), c.first);
    EXPECT_EQ(names.back(), c.last);
  }
  // Inside the brain lists: the receptor cell states start at row 17, and 16 cells fill rows 17 to
  // 32, which makes 33 rows. Emitters have 3 rows before the cells, so 3 + 16 = 19.
  const auto brainReceptor = lv::LocusNames(0, 0, R::Receptor);
  EXPECT_EQ(brainReceptor[13], "Chemical 0");
  EXPECT_EQ(brainReceptor[17], "Cell(0) State");
  EXPECT_EQ(lv::LocusNames(0, 0, R::Emitter)[3], "Cell(0) Output");
  EXPECT_EQ(lv::LocusNames(1, 4, R::Receptor)[8], "<normal walk gait (DO NOT USE)>");  // gait 0
  // A tissue or organ past the end is not clamped here, unlike in ClampAddress; it gives an empty
  // list.
  EXPECT_TRUE(lv::LocusNames(1, 6, R::Receptor).empty());
  EXPECT_TRUE(lv::LocusNames(2, 0, R::Emitter).empty());
}

TEST(LocusTables, RestoringAnAddressClampsToTheLastEntries) {
  struct Case {
    const char* what;
    int organ, tissue, locus;
    lv::LocusRole role;
    int tissueAfter, locusAfter;
  };
  using R = lv::LocusRole;
  // The last valid locus depends on tissue and role. Locus 40 in a brain lobe becomes 32 for a
  // receptor (33 rows) but 18 for an emitter (19 rows). With tissue and locus both 200, the tissue
  // first becomes 5, and its 16 rows then give locus 15.
  const Case cases[] = {
      {"creature tissue 9", 1, 9, 0, R::Receptor, 5, 0},
      {"brain tissue 200", 0, 200, 0, R::Emitter, 31, 0},
      {"brain receptor locus 40", 0, 3, 40, R::Receptor, 3, 32},
      {"brain emitter locus 40", 0, 3, 40, R::Emitter, 3, 18},
      {"somatic emitter locus 5", 1, 0, 5, R::Emitter, 0, 0},
      {"immune receptor locus 4", 1, 3, 4, R::Receptor, 3, 0},
      {"tissue clamped first, then the locus in it", 1, 200, 200, R::Emitter, 5, 15},
      {"in range stays", 1, 4, 15, R::Receptor, 4, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto a = lv::ClampAddress(c.organ, c.tissue, c.locus, c.role);
    EXPECT_EQ(a.organ, c.organ);
    EXPECT_EQ(a.tissue, c.tissueAfter);
    EXPECT_EQ(a.locus, c.locusAfter);
  }
}

// The remaining entries keep their role names at their own numbers, so a row of this list is still
// the lobe number.
TEST(InstinctVocabulary, LobeListShowsNotUsedInPlaceOfLobeZero) {
  const auto lobes = iv::LobeEntries();
  ASSERT_EQ(lobes.size(), 8u);
  EXPECT_EQ(lobes[0], "<NOT USED>");
  EXPECT_EQ(lobes[1], "Drive i/ps");
  EXPECT_EQ(lobes[5], "General Sensory i/ps");
  EXPECT_EQ(lobes[7], "Attention/Seek o/ps");
}

TEST(InstinctVocabulary, NeuroneListOfEachLobe) {
  struct Case {
    int lobe;
    std::size_t entries;
    std::size_t index;
    std::string text;
  };
  const Case cases[] = {
      {0, 1, 0, "<NOT USED>"},
      {1, 16, 0, "PAIN"},
      {1, 16, 15, "NOTALLOCATED4"},
      {2, 40, 0, "<ID 0>"},
      {2, 40, 39, "<ID 39>"},
      {3, 16, 4, "verb: Approach it"},
      {4, 40, 7, "Noun: <ID 7"},  // no closing ">"
      {5, 32, 0, "I've been patted"},
      {5, 32, 3, "I am near a wall"},
      {5, 32, 31, "<spare13>"},
      {6, 16, 0, "Default (quiescent)"},
      {7, 40, 0, " IT is <ID 0>"},
      {7, 40, 39, " IT is <ID 39>"},
      {9, 16, 0, "PAIN"},  // taken modulo 8, as the lobe list selects it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "lobe " << c.lobe << " entry " << c.index);
    const auto entries = iv::NeuroneEntries(c.lobe);
    ASSERT_EQ(entries.size(), c.entries);
    EXPECT_EQ(entries[c.index], c.text);
  }
}

// Unlike a locus, which is clamped to the last row, a neurone out of range falls back to the
// first. The limit is the length of the lobe's own list: 39 is valid in lobe 2 with its 40
// entries, while 32 is already one too many in lobe 5, and lobe 0 accepts nothing but 0.
TEST(InstinctVocabulary, ANeuroneBeyondTheListSelectsEntryZero) {
  EXPECT_EQ(iv::NeuroneEntry(5, 3), 3);
  EXPECT_EQ(iv::NeuroneEntry(1, 15), 15);
  EXPECT_EQ(iv::NeuroneEntry(1, 40), 0);  // past the 16 drives: shows "PAIN"
  EXPECT_EQ(iv::NeuroneEntry(2, 39), 39);
  EXPECT_EQ(iv::NeuroneEntry(5, 32), 0);
  EXPECT_EQ(iv::NeuroneEntry(0, 1), 0);
  EXPECT_EQ(iv::NeuroneEntry(7, 255), 0);
}

}  // namespace
}  // namespace tessaly
