// The texts of a gene's row in the gene list, which the editor's list and
// `tessaly-cli dump` share.

#include <gtest/gtest.h>

#include <string>

#include "genes/biochemistry/clsEmitter.h"
#include "genome/Gene.h"
#include "genome/GeneListTexts.h"

namespace tessaly {
namespace {

namespace mb = MutabilityBit;

// Each case is one mutability byte. The male bit is looked at first: with both sex bits set, as in
// 0xFF, the text is "m", and "f" needs the male bit clear. The other bits have no effect.
TEST(GeneListTexts, SexShowsTheFirstOfTheTwoSexBits) {
  struct Case {
    std::uint8_t mutability;
    const char* text;
  };
  const Case cases[] = {
      {0, "-"},
      {mb::Mutable | mb::Duplicable | mb::Removable, "-"},
      {mb::MaleOnly, "m"},
      {mb::FemaleOnly, "f"},
      {mb::MaleOnly | mb::FemaleOnly, "m"},
      {0xFF, "m"},
      {static_cast<std::uint8_t>(0xFF & ~mb::MaleOnly), "f"},
  };
  // The braces turn the byte into an int, so a failure prints a number and not a character.
  for (const Case& c : cases) EXPECT_STREQ(GeneListTexts::SexText(c.mutability), c.text) << int{c.mutability};
}

TEST(GeneListTexts, SwitchOnBeyondTheStagesShowsTheLastName) {
  EXPECT_STREQ(GeneListTexts::SwitchOnText(0), "Embryo");
  EXPECT_STREQ(GeneListTexts::SwitchOnText(6), "Old");
  // Stages 0 to 6 have names; 7, 8 and 255 share one fallback text.
  for (int stage : {7, 8, 255}) {
    EXPECT_STREQ(GeneListTexts::SwitchOnText(static_cast<std::uint8_t>(stage)), "-Invalid-") << stage;
  }
}

TEST(GeneListTexts, RowLeavesTheDescriptionToWhoeverShowsTheCaption) {
  clsEmitter gene;
  gene.Generation = 7;
  gene.SwitchOn = 3;
  gene.Mutability = mb::FemaleOnly;
  gene.Chem = 112;
  DetailNames names;
  names.chemical = [](int number) { return "chemical " + std::to_string(number); };
  // Slot 12 is padded with zeros to "012" and generation 7 with a space to " 7". The callback
  // supplies the words in the brackets of the type text.
  const GeneListTexts::Row row = GeneListTexts::RowTexts(gene, 12, names);
  EXPECT_EQ(row[GeneListTexts::NumberColumn], "012");
  EXPECT_EQ(row[GeneListTexts::GenerationColumn], " 7");
  EXPECT_EQ(row[GeneListTexts::SwitchOnColumn], "Adolescence");
  EXPECT_EQ(row[GeneListTexts::SexColumn], "f");
  EXPECT_EQ(row[GeneListTexts::DescriptionColumn], "");
  EXPECT_EQ(row[GeneListTexts::TypeColumn], "Biochemistry: Chemical Emitter (chemical 112)");
}

}  // namespace
}  // namespace tessaly
