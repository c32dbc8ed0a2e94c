// The payload codec of the fourteen gene kinds: what a new gene writes, how
// each out-of-range byte is folded, and that writing mirrors reading.

#include <gtest/gtest.h>

#include <random>

#include "GeneFixtures.h"
#include "genes/biochemistry/clsReaction.h"
#include "genes/body/clsPose.h"
#include "genes/brain/clsBrainLobe.h"
#include "genome/GeneTypeRegistry.h"
#include "genome/clsSpecies.h"
#include "support/ScriptedPrompts.h"

namespace tessaly {
namespace {

using testing::ByteList;
using testing::Members;
using testing::ScriptedPrompts;

// The parentheses matter: they ask for n copies of value, where braces would ask for a list
// holding the two arguments.
ByteList Repeat(std::size_t n, std::uint8_t value) { return ByteList(n, value); }

// The 112 payload bytes of a new lobe. Offsets 2 and 3 are Width and Height, whose lowest value in
// a file is 1; the rest are zero, including the nine unset rules.
ByteList NewLobePayload() {
  ByteList p(112, 0);
  p[2] = 1;
  p[3] = 1;
  return p;
}

struct Kind {
  int type;
  int subtype;
};

// One kind of type 0, five of type 1 and eight of type 2. The loops over this table cover a kind
// only if it is listed here.
const Kind kAllKinds[] = {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 0},
                          {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}};

// Parses one record followed by "gend" and returns the gene (owned by genome).
Gene* ParseOne(Genome& genome, ScriptedPrompts& prompts, int type, int subtype, const ByteList& payload) {
  // The end marker follows the payload directly, so a gene that reads too few or too many bytes
  // leaves the parser at the wrong place and the outcome is not Complete.
  testing::Load(genome, testing::Concat({testing::Record(type, subtype, payload), testing::kGend}));
  if (testing::Parse(genome, prompts) != ParseOutcome::Complete) return nullptr;
  // The pointer is into the genome, so it must not be used after that genome is destroyed or its
  // gene is removed.
  return genome.Slot(0);
}

TEST(NewGenePayload, EachKindWritesItsDefaults) {
  struct Case {
    Kind kind;
    ByteList payload;
  };
  // 256 bytes in all: 255 of them hold 255 and the last holds 0.
  ByteList halfLives = Repeat(255, 255);
  halfLives.push_back(0);
  ByteList stimulus{0, 0, 255, 0, 0};
  stimulus.resize(13, 0);
  // The pose number 0 followed by fifteen 'X', the same letter that pads a short pose string.
  ByteList pose{0};
  pose.resize(16, 'X');
  // The bytes stand in file order, which need not be the order in which the editor or the class
  // names its members.
  const Case cases[] = {
      {{0, 0}, NewLobePayload()},
      {{1, 0}, {0, 0, 0, 0, 0, 0, 255, 0}},
      {{1, 1}, {0, 0, 0, 0, 0, 1, 255, 0}},  // threshold 0 before rate 1
      {{1, 2}, {1, 0, 1, 0, 1, 0, 1, 0, 32}},
      {{1, 3}, halfLives},
      {{1, 4}, {0, 0}},
      {{2, 0}, stimulus},
      {{2, 1}, {0x00, 0x45, 0x56, 0x45, 0x5F, 0x41, 0x44, 0x41, 0x4D}},  // species 0, "EVE_", "ADAM"
      {{2, 2}, {0, 0}},
      {{2, 3}, pose},
      {{2, 4}, Repeat(9, 0)},
      {{2, 5}, Repeat(9, 0)},
      {{2, 6}, {0, 128}},
      {{2, 7}, {0, 128}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << c.kind.type << " subtype " << c.kind.subtype);
    auto gene = GeneTypeRegistry::MakeGene(c.kind.type, c.kind.subtype);
    ASSERT_NE(gene, nullptr);
    // The length is computed apart from the writing, so both are checked: a kind that gains a
    // payload byte must change the two together.
    EXPECT_EQ(gene->PayloadLength(), static_cast<int>(c.payload.size()));
    // Four different non-zero values, so header fields written in the wrong order or left out
    // cannot go unnoticed.
    gene->ID = 7;
    gene->Generation = 3;
    gene->SwitchOn = 4;
    gene->Mutability = 21;
    const ByteList record = testing::GeneBytes(*gene);
    const ByteList header(record.begin(), record.begin() + 10);
    EXPECT_EQ(header, (ByteList{'g', 'e', 'n', 'e', static_cast<std::uint8_t>(c.kind.type),
                                static_cast<std::uint8_t>(c.kind.subtype), 7, 3, 4, 21}));
    EXPECT_EQ(testing::PayloadOf(*gene), c.payload);
  }
}

// The type and subtype select the kind; the four remaining header fields must be zero straight
// from the factory.
TEST(NewGenePayload, OnlyTheGenusClearsItsOwnHeaderAndEveryKindStartsAtZero) {
  for (const Kind& k : kAllKinds) {
    auto gene = GeneTypeRegistry::MakeGene(k.type, k.subtype);
    EXPECT_EQ(gene->ID, 0);
    EXPECT_EQ(gene->Generation, 0);
    EXPECT_EQ(gene->SwitchOn, 0);
    EXPECT_EQ(gene->Mutability, 0);
  }
}

// Every kind reads exactly its payload length (the "gend" after it is found)
// and writes what it read: a second read of the written bytes corrects
// nothing and yields the same members.
TEST(PayloadCodec, WritingMirrorsReadingForEveryKind) {
  // The fixed seed repeats the same payloads on every run with a given standard library, so a
  // failing round can be reproduced. Adding a kind or changing a length shifts the bytes of the
  // kinds after it.
  std::mt19937 random(20001);
  // The distribution yields int because the standard does not allow it for byte types; the cast
  // below narrows the result, which stays in 0 to 255.
  std::uniform_int_distribution<int> byte(0, 255);
  for (const Kind& k : kAllKinds) {
    for (int round = 0; round < 20; ++round) {
      SCOPED_TRACE(::testing::Message() << "type " << k.type << " subtype " << k.subtype << " round " << round);
      const int length = GeneTypeRegistry::MakeGene(k.type, k.subtype)->PayloadLength();
      ByteList payload;
      for (int i = 0; i < length; ++i) payload.push_back(static_cast<std::uint8_t>(byte(random)));

      // Two genomes, since each owns its gene and both genes must be alive for the comparison
      // further down.
      Genome first;
      ScriptedPrompts prompts;
      Gene* gene = ParseOne(first, prompts, k.type, k.subtype, payload);
      ASSERT_NE(gene, nullptr) << (prompts.messages.empty() ? "" : prompts.messages[0].text);
      // The written bytes are compared with the random payload by length alone, because reading
      // may have folded some of them. They become the input of the second read, where an exact
      // match is required.
      const ByteList written = testing::PayloadOf(*gene);
      ASSERT_EQ(written.size(), payload.size());

      Genome second;
      ScriptedPrompts quiet;
      Gene* again = ParseOne(second, quiet, k.type, k.subtype, written);
      ASSERT_NE(again, nullptr);
      // Folding must settle in one pass: a folded value is already in range, so reading it again
      // counts nothing and shows no message.
      EXPECT_EQ(second.CorrectionCount, 0);
      EXPECT_TRUE(quiet.messages.empty());
      EXPECT_EQ(Members(*gene), Members(*again));
      EXPECT_EQ(testing::PayloadOf(*again), written);
    }
  }
}

TEST(PayloadCodec, KindsWithoutBoundsKeepEveryByte) {
  // Stimulus, half-lives, initial concentration and pigment bleed accept any
  // byte: 255 everywhere loads and saves unchanged with no correction.
  for (const Kind& k : {Kind{2, 0}, Kind{1, 3}, Kind{1, 4}, Kind{2, 7}}) {
    // 255 is the largest byte, so an upper bound on any position would show as a changed byte or a
    // correction.
    const ByteList payload = Repeat(static_cast<std::size_t>(GeneTypeRegistry::MakeGene(k.type, k.subtype)->PayloadLength()), 255);
    Genome genome;
    ScriptedPrompts prompts;
    Gene* gene = ParseOne(genome, prompts, k.type, k.subtype, payload);
    ASSERT_NE(gene, nullptr);
    EXPECT_EQ(genome.CorrectionCount, 0);
    EXPECT_EQ(testing::PayloadOf(*gene), payload);
  }
}

// One change to a new gene's payload and its result. The member is looked up by name, and index
// picks the element of an array member; single bytes use index 0. A correction count of 0 marks a
// byte that must be kept.
struct FoldCase {
  const char* what;
  Kind kind;
  std::vector<std::pair<int, std::uint8_t>> patches;  // payload offset, byte
  const char* member;
  std::size_t index;
  int expected;
  int corrections;
};

// A byte outside its range becomes the low end plus the byte modulo the number of values in the
// range. Lobe Width runs from 1 to 64, so 100 gives 1 + 100 mod 64 = 37 and 0 gives 1. A maximum
// below its minimum uses the range from the minimum to 255: with minimum 200, a byte of 100 gives
// 200 + 100 mod 56 = 244. In the lobe, index 1 is the second dendrite type, whose bytes lie 47
// after those of the first: min is at 19 and at 66.
TEST(PayloadCodec, OutOfRangeBytesFoldIntoRangeAndAreCounted) {
  const FoldCase cases[] = {
      {"lobe x 100", {0, 0}, {{0, 100}}, "x", 0, 36, 1},
      {"lobe y 64", {0, 0}, {{1, 64}}, "y", 0, 0, 1},
      {"lobe Width 0", {0, 0}, {{2, 0}}, "Width", 0, 1, 1},
      {"lobe Width 100", {0, 0}, {{2, 100}}, "Width", 0, 37, 1},
      {"lobe Height 65", {0, 0}, {{3, 65}}, "Height", 0, 2, 1},
      {"lobe Perceptible 3", {0, 0}, {{4, 3}}, "Perceptible", 0, 0, 1},
      {"lobe Flags kept", {0, 0}, {{17, 0xF3}}, "Flags", 0, 0xF3, 0},
      {"lobe max below min (type 0)", {0, 0}, {{19, 10}, {20, 5}}, "max", 0, 15, 1},
      {"lobe max below min (type 1)", {0, 0}, {{66, 10}, {67, 5}}, "max", 1, 15, 1},
      {"lobe max equal to min", {0, 0}, {{19, 10}, {20, 10}}, "max", 0, 10, 0},
      {"lobe Spread 6", {0, 0}, {{21, 6}}, "Spread", 0, 2, 1},
      {"lobe FanWidth 20", {0, 0}, {{22, 20}}, "FanWidth", 0, 2, 1},
      {"lobe FanWidth 8", {0, 0}, {{69, 8}}, "FanWidth", 1, 8, 0},
      {"lobe LTW max below min", {0, 0}, {{23, 200}, {24, 100}}, "InitialLTWMax", 0, 244, 1},
      {"lobe strength max below min", {0, 0}, {{72, 50}, {73, 10}}, "InitialStrengthMax", 1, 60, 1},
      {"lobe Migration 5", {0, 0}, {{74, 5}}, "Migration", 1, 2, 1},
      {"lobe LoseStrength after the gain rule", {0, 0}, {{40, 77}}, "LoseStrength", 0, 77, 0},
      {"receptor organ 7", {1, 0}, {{0, 7}}, "Organ", 0, 1, 1},
      {"receptor tissue kept", {1, 0}, {{1, 200}}, "Tissue", 0, 200, 0},
      {"receptor Flags kept", {1, 0}, {{7, 0xFF}}, "Flags", 0, 0xFF, 0},
      {"emitter organ 2", {1, 1}, {{0, 2}}, "Organ", 0, 0, 1},
      {"emitter rate 0", {1, 1}, {{5, 0}}, "Rate", 0, 1, 1},
      {"emitter threshold before rate", {1, 1}, {{4, 9}}, "Threshold", 0, 9, 0},
      {"reaction count 0", {1, 2}, {{0, 0}}, "Conc", 0, 1, 1},
      {"reaction count 9", {1, 2}, {{2, 9}}, "Conc", 1, 2, 1},
      {"reaction count 12", {1, 2}, {{4, 12}}, "Conc", 2, 5, 1},
      {"reaction second product chemical", {1, 2}, {{7, 99}}, "Chem", 3, 99, 0},
      {"reaction rate kept", {1, 2}, {{8, 255}}, "Rate", 0, 255, 0},
      {"stimulus Neu kept", {2, 0}, {{2, 40}}, "Neu", 0, 40, 0},
      {"stimulus stimulus kept", {2, 0}, {{0, 200}}, "stimulus", 0, 200, 0},
      {"genus 7", {2, 1}, {{0, 7}}, "Genus", 0, 3, 1},
      {"genus 6", {2, 1}, {{0, 6}}, "Genus", 0, 2, 1},
      {"appearance region 6", {2, 2}, {{0, 6}}, "Region", 0, 0, 1},
      {"appearance region 5 kept", {2, 2}, {{0, 5}}, "Region", 0, 5, 0},
      {"appearance variety 10", {2, 2}, {{1, 10}}, "Variety", 0, 0, 1},
      {"appearance variety 9 kept", {2, 2}, {{1, 9}}, "Variety", 0, 9, 0},
      {"pose 150", {2, 3}, {{0, 150}}, "pose", 0, 50, 1},
      {"gait 9", {2, 4}, {{0, 9}}, "Drive", 0, 1, 1},
      {"gait step 100", {2, 4}, {{8, 100}}, "Anim", 7, 0, 1},
      {"instinct lobe 9", {2, 5}, {{0, 9}}, "lobe", 0, 1, 1},
      {"instinct third lobe 8", {2, 5}, {{4, 8}}, "lobe", 2, 0, 1},
      {"instinct neurone kept", {2, 5}, {{3, 255}}, "Neu", 1, 255, 0},
      {"instinct motor 20", {2, 5}, {{6, 20}}, "Motor", 0, 4, 1},
      {"pigment 5", {2, 6}, {{0, 5}}, "Pigment", 0, 2, 1},
  };
  for (const FoldCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Starting from the defaults keeps the rest of the payload in range, so the correction count
    // comes from the patched bytes alone.
    ByteList payload = testing::PayloadOf(*GeneTypeRegistry::MakeGene(c.kind.type, c.kind.subtype));
    for (const auto& [offset, value] : c.patches) payload[static_cast<std::size_t>(offset)] = value;
    Genome genome;
    ScriptedPrompts prompts;
    Gene* gene = ParseOne(genome, prompts, c.kind.type, c.kind.subtype, payload);
    ASSERT_NE(gene, nullptr);
    const Members members(*gene);
    // These two must stop the test, since at() throws for an unknown name and the vector index
    // below is not checked.
    ASSERT_TRUE(members.numbers.count(c.member)) << c.member;
    ASSERT_LT(c.index, members.numbers.at(c.member).size());
    EXPECT_EQ(members.numbers.at(c.member)[c.index], c.expected);
    EXPECT_EQ(genome.CorrectionCount, c.corrections);
  }
}

TEST(PayloadCodec, PoseCharactersFoldIntoTheAlphabet) {
  // Pose number 3, then fifteen characters. The alphabet is 32 to 90, and both ends appear and are
  // kept. The three outside it fold by 59, the number of characters: 97 gives 32 + 97 mod 59 = 70,
  // which is 'F'.
  ByteList payload{3, 97, 31, 32, 90, 91, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J'};
  Genome genome;
  ScriptedPrompts prompts;
  // The cast gives null both for a failed parse and for a gene of another class, so the one check
  // below covers both.
  auto* pose = dynamic_cast<clsPose*>(ParseOne(genome, prompts, 2, 3, payload));
  ASSERT_NE(pose, nullptr);
  // 97 ('a') becomes 'F', 31 becomes '?', 91 becomes '@' (32 + 91 mod 59).
  EXPECT_EQ(pose->PoseString, "F? Z@ABCDEFGHIJ");
  EXPECT_EQ(genome.CorrectionCount, 3);
}

// The file holds exactly fifteen characters, so the writer pads with 'X' or drops the end, while
// the gene keeps what was typed.
TEST(PayloadCodec, PoseStringOfAnotherLengthIsWrittenPaddedOrCut) {
  struct Case {
    std::string typed;
    std::string written;
  };
  const Case cases[] = {
      {"ABC", "ABCXXXXXXXXXXXX"},
      {"", "XXXXXXXXXXXXXXX"},
      {"ABCDEFGHIJKLMNOPQRS", "ABCDEFGHIJKLMNO"},
      {"abc", "abcXXXXXXXXXXXX"},  // no alphabet check on writing
  };
  for (const Case& c : cases) {
    clsPose pose;
    pose.PoseString = c.typed;
    const ByteList payload = testing::PayloadOf(pose);
    // The first payload byte is the pose number and is skipped.
    EXPECT_EQ(std::string(payload.begin() + 1, payload.end()), c.written);
    // Writing never changes the gene.
    EXPECT_EQ(pose.PoseString, c.typed);
  }
}

TEST(PayloadCodec, GenusMonikersComeBackByteForByteIncludingZeros) {
  // Genus 2 is in range; the next four bytes are Mum and the last four Dad.
  const ByteList payload{2, 0, 'A', 0xFF, 0, 0x80, 0, 0, 'Z'};
  Genome genome;
  ScriptedPrompts prompts;
  auto* genus = dynamic_cast<clsSpecies*>(ParseOne(genome, prompts, 2, 1, payload));
  ASSERT_NE(genus, nullptr);
  // The explicit length is needed: built from the literal alone, the string would end at its first
  // zero byte and here be empty.
  EXPECT_EQ(genus->Mum, std::string("\0A\xFF\0", 4));
  EXPECT_EQ(genus->Dad, std::string("\x80\0\0Z", 4));
  EXPECT_EQ(testing::PayloadOf(*genus), payload);
  EXPECT_EQ(genome.CorrectionCount, 0);
}

// A short moniker is filled with zero bytes, unlike the pose string with its 'X', and a long one
// is cut after four.
TEST(PayloadCodec, GenusMonikerOfAnotherLengthStillWritesFourBytes) {
  clsSpecies genus;
  genus.Mum = "AB";
  genus.Dad = "LONGER";
  EXPECT_EQ(testing::PayloadOf(genus), (ByteList{0, 'A', 'B', 0, 0, 'L', 'O', 'N', 'G'}));
}

TEST(BrainLobeRules, NewLobeRulesAreUnsetAndWriteAsZeros) {
  clsBrainLobe lobe;
  const Members members(lobe);
  // The rules are held in a map by name, so nine entries also prove nine different names; two
  // rules sharing one would leave eight.
  ASSERT_EQ(members.rules.size(), 9u);
  for (const auto& [name, rule] : members.rules) EXPECT_FALSE(rule.has_value()) << name;
}

// A rule that was read is set even when its eight bytes are zero. Unset and all-zero rules
// therefore write the same bytes, and an unset rule comes back from a file as a set one.
TEST(BrainLobeRules, ReadingSetsAllNineRulesAndKeepsEveryRuleByte) {
  ByteList payload = NewLobePayload();
  payload[9] = 200;   // StateRule byte 0: no token, but kept
  payload[16] = 30;   // StateRule byte 7
  payload[32] = 9;    // GainStrengthRule1 byte 0
  payload[64] = 255;  // ReinforceRule1 byte 7
  // The second dendrite block starts at 65 and is 47 bytes long, so its last byte is at 111, the
  // end of the 112.
  payload[65 + 46] = 17;  // ReinforceRule2 byte 7, the last payload byte
  Genome genome;
  ScriptedPrompts prompts;
  auto* lobe = dynamic_cast<clsBrainLobe*>(ParseOne(genome, prompts, 0, 0, payload));
  ASSERT_NE(lobe, nullptr);
  EXPECT_EQ(genome.CorrectionCount, 0);
  const Members members(*lobe);
  for (const auto& [name, rule] : members.rules) EXPECT_TRUE(rule.has_value()) << name;
  EXPECT_EQ(*lobe->StateRule, (SVRuleBytes{200, 0, 0, 0, 0, 0, 0, 30}));
  EXPECT_EQ((*lobe->GainStrengthRule1)[0], 9);
  EXPECT_EQ((*lobe->ReinforceRule1)[7], 255);
  EXPECT_EQ((*lobe->ReinforceRule2)[7], 17);
  EXPECT_EQ(testing::PayloadOf(*lobe), payload);
}

TEST(BrainLobeComputedValues, NeuronesAndDendriteCounts) {
  clsBrainLobe big;
  big.Width = 64;
  big.Height = 64;
  // 64 x 64 is the largest lobe a file can hold, and its count already needs more than a byte.
  EXPECT_EQ(big.NumNeus(), 4096);

  clsBrainLobe lobe;
  lobe.Width = 10;
  lobe.Height = 10;
  // One entry for each of the two dendrite types. The totals add both and multiply by the
  // neurones: 100 x (2 + 3) = 500 and 100 x (4 + 5) = 900.
  lobe.min = {2, 3};
  lobe.max = {4, 5};
  EXPECT_EQ(lobe.NumNeus(), 100);
  EXPECT_EQ(lobe.MinDens(), 500);
  EXPECT_EQ(lobe.MaxDens(), 900);

  // Editor values are not held to the file ranges: no byte overflow.
  clsBrainLobe wide;
  wide.Width = 255;
  wide.Height = 255;
  wide.max = {255, 255};
  // 510 is 255 + 255 and 65025 is 255 x 255. The product, 33162750, needs more than 16 bits.
  EXPECT_EQ(wide.MaxDens(), 510L * 65025L);
}

TEST(ReactionCounts, EditorValuesAreWrittenAsTheyAre) {
  // Values set by the editor are written unchecked; only reading folds them.
  clsReaction reaction;
  // Counts 9 and 0 lie outside the 1 to 8 that reading allows; a read would turn them into 2 and
  // 1. The output alternates count and chemical, with the rate last.
  reaction.Conc = {3, 1, 9, 0};
  reaction.Chem = {10, 11, 12, 13};
  reaction.Rate = 248;
  EXPECT_EQ(testing::PayloadOf(reaction), (ByteList{3, 10, 1, 11, 9, 12, 0, 13, 248}));
}

}  // namespace
}  // namespace tessaly
