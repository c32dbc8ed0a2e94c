#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "genome/Genome.h"
#include "genome/GeneTypeRegistry.h"
#include "genome/clsSpecies.h"
#include "support/ScriptedPrompts.h"

namespace tessaly {
namespace {

using testing::ScriptedPrompts;

std::vector<std::uint8_t> ReadSample() {
  std::ifstream in(std::string(TESSALY_SAMPLES_DIR) + "/sample-creature.gen", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ReadCheckedByte, FoldsOutOfRangeBytesAndCountsThem) {
  struct Case {
    std::uint8_t byte;
    int min, max;
    int expected;
    int corrections;
  };
  const Case cases[] = {
      {5, 0, 2, 2, 1},     // a GeneType byte of 5 becomes 2
      {9, 0, 6, 2, 1},     // a SwitchOn byte of 9 becomes 2
      {0, 1, 64, 1, 1},    // a Width byte of 0 becomes 1
      {100, 1, 64, 37, 1}, // a Width byte of 100 becomes 37
      {5, 10, 255, 15, 1}, // max below min
      {200, 0, 255, 200, 0},
      {64, 1, 64, 64, 0},
  };
  for (const Case& c : cases) {
    Genome genome;
    genome.GenomeImage[0] = c.byte;
    EXPECT_EQ(genome.ReadCheckedByte(c.min, c.max), c.expected) << int(c.byte);
    EXPECT_EQ(genome.CorrectionCount, c.corrections) << int(c.byte);
    EXPECT_EQ(genome.ReadCursor, 1);
  }
}

TEST(ParseGenome, SampleRoundTripsByteForByte) {
  const auto bytes = ReadSample();
  ASSERT_EQ(bytes.size(), 20001u);
  Genome genome;
  ScriptedPrompts prompts;
  genome.LoadImage(bytes.data(), bytes.size());
  EXPECT_EQ(genome.ParseGenome(prompts), ParseOutcome::Complete);
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(genome.GeneCount, 322);
  ASSERT_TRUE(genome.SerialiseGenome());
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), genome.GenomeImage.begin()));
}

TEST(SerialiseGenome, NewGenomeWritesTheGenusRecordThenGend) {
  Genome genome;
  auto gene = GeneTypeRegistry::MakeGene(2, 1);
  gene->ID = 1;
  genome.AddGene(std::move(gene));
  ASSERT_TRUE(genome.SerialiseGenome());
  const std::uint8_t expected[] = {0x67, 0x65, 0x6E, 0x65, 0x02, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x45,
                                   0x56, 0x45, 0x5F, 0x41, 0x44, 0x41, 0x4D, 0x67, 0x65, 0x6E, 0x64};
  EXPECT_EQ(genome.ImageLength, 23);
  EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), genome.GenomeImage.begin()));
  EXPECT_TRUE(std::all_of(genome.GenomeImage.begin() + 23, genome.GenomeImage.end(), [](auto b) { return b == 0; }));
}

}  // namespace
}  // namespace tessaly
