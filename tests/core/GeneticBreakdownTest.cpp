// The "Genotype" page's figures: gene kinds against the reference genome,
// sex-specific genes and the table of brain lobes.

#include <gtest/gtest.h>

#include "analysis/GeneticBreakdown.h"
#include "captions/CaptionTable.h"
#include "genes/brain/clsBrainLobe.h"
#include "genome/GeneTypeRegistry.h"
#include "genome/Genome.h"

namespace tessaly {
namespace {

// Returns the pointer AddGene hands back, so a test can go on to set the members of the gene's own
// class. Mutability and ID are narrowed to one byte each.
Gene* Add(Genome& genome, int type, int subtype, int mutability = 0, int id = 0) {
  Gene* gene = genome.AddGene(GeneTypeRegistry::MakeGene(type, subtype));
  gene->Mutability = static_cast<std::uint8_t>(mutability);
  gene->ID = static_cast<std::uint8_t>(id);
  return gene;
}

// Counts first and then summarises on one new GeneticBreakdown, so no counts carry over from
// another genome in the same test.
GeneticSummary Summarise(const Genome& genome, const CaptionTable& captions = CaptionTable{}) {
  GeneticBreakdown breakdown;
  breakdown.CountGeneKinds(genome);
  return breakdown.ShowGeneticSummary(genome, captions);
}

// The reference points into the summary, so the summary must outlive it. A missing row is reported
// as a failure but still yields a row, because callers read its fields straight away; the
// placeholder is static so that the reference to it stays valid.
const BreakdownRow& Row(const GeneticSummary& summary, const std::string& type) {
  for (const BreakdownRow& row : summary.breakdown) {
    if (row.type == type) return row;
  }
  static const BreakdownRow missing{"<missing>", "", ""};
  ADD_FAILURE() << "no row " << type;
  return missing;
}

TEST(GeneticBreakdown, EmptyGenomeGivesTwelveZeroRows) {
  const Genome genome;
  const GeneticSummary summary = Summarise(genome);
  const char* expectedRows[] = {"Chemical Emitters", "Chemical Receptors", "Chemical Reactions",
                                "Initial Chemical Concentrations", "Stimuli", "Appearance", "Poses",
                                "Instincts", "Gaits", "Pigmentation", "Total Male Specific Genes",
                                "Total Female Specific Genes"};
  ASSERT_EQ(summary.breakdown.size(), 12u);
  for (std::size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(summary.breakdown[i].type, expectedRows[i]);
    EXPECT_EQ(summary.breakdown[i].totalPresent, " 0");
    // With nothing present the column shows a dash instead of the distance, which for receptors
    // would be 43.
    EXPECT_EQ(summary.breakdown[i].mutationsFromTemplate, "-");
  }
  EXPECT_EQ(summary.geneticSummaryLabel, " 0 gene(s) total.");
  EXPECT_TRUE(summary.lobes.empty());
  EXPECT_EQ(summary.brainLobeSummaryLabel, " 0 neurones in  0 lobes");
}

TEST(GeneticBreakdown, MutationsAreTheDistanceFromTheReferenceCount) {
  struct Case {
    int receptors;
    std::string present, mutations;
  };
  // The reference count for receptors is 43: 40 and 46 both lie 3 away, so the sign is dropped,
  // and 1 gives 42. Totals carry a leading space, the distances do not.
  const Case cases[] = {{43, " 43", "0"}, {40, " 40", "3"}, {46, " 46", "3"}, {1, " 1", "42"}};
  for (const Case& c : cases) {
    Genome genome;
    for (int i = 0; i < c.receptors; ++i) Add(genome, 1, 0);
    const GeneticSummary summary = Summarise(genome);
    const BreakdownRow& row = Row(summary, "Chemical Receptors");
    EXPECT_EQ(row.totalPresent, c.present);
    EXPECT_EQ(row.mutationsFromTemplate, c.mutations);
  }
}

TEST(GeneticBreakdown, EachKindCountsInItsOwnRow) {
  struct Case {
    int type, subtype;
    const char* row;
    int reference;
  };
  const Case cases[] = {
      {1, 1, "Chemical Emitters", 27},  {1, 0, "Chemical Receptors", 43},
      {1, 2, "Chemical Reactions", 59}, {1, 4, "Initial Chemical Concentrations", 8},
      {2, 0, "Stimuli", 26},            {2, 2, "Appearance", 4},
      {2, 3, "Poses", 104},             {2, 5, "Instincts", 19},
      {2, 4, "Gaits", 8},               {2, 6, "Pigmentation", 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    Genome genome;
    Add(genome, c.type, c.subtype);
    // Two genes avoid the dash shown for none and stay below each reference here, the smallest
    // being 4, so reference - 2 is the distance without a sign.
    Add(genome, c.type, c.subtype);
    const GeneticSummary summary = Summarise(genome);
    for (const BreakdownRow& row : summary.breakdown) {
      if (row.type == c.row) {
        EXPECT_EQ(row.totalPresent, " 2");
        EXPECT_EQ(row.mutationsFromTemplate, std::to_string(c.reference - 2));
      } else {
        EXPECT_EQ(row.totalPresent, " 0") << row.type;
      }
    }
  }
}

TEST(GeneticBreakdown, SexFlagsCountIndependentlyOfKind) {
  Genome genome;
  Add(genome, 1, 0, 8);       // male-only receptor
  Add(genome, 2, 6, 16);      // female-only pigment
  Add(genome, 2, 7, 24 | 1);  // both bits: counts in both rows
  Add(genome, 1, 3, 7);       // no sex bits
  const GeneticSummary summary = Summarise(genome);
  // The value 8 marks male and 16 female. The bytes 8 and 25 give two male genes, 16 and 25 two
  // female ones; 7 has neither bit. The distances 6 and 10 put the references at 8 and 12.
  EXPECT_EQ(Row(summary, "Total Male Specific Genes").totalPresent, " 2");
  EXPECT_EQ(Row(summary, "Total Male Specific Genes").mutationsFromTemplate, "6");
  EXPECT_EQ(Row(summary, "Total Female Specific Genes").totalPresent, " 2");
  EXPECT_EQ(Row(summary, "Total Female Specific Genes").mutationsFromTemplate, "10");
  EXPECT_EQ(Row(summary, "Chemical Receptors").totalPresent, " 1");
  EXPECT_EQ(Row(summary, "Pigmentation").totalPresent, " 1");
}

TEST(GeneticBreakdown, UncountedKindsStillRaiseTheGeneTotal) {
  Genome genome;
  Add(genome, 1, 3);  // half-lives
  Add(genome, 2, 1);  // genus
  Add(genome, 2, 7);  // pigment bleed
  Add(genome, 0, 0);  // lobe: listed separately
  const GeneticSummary summary = Summarise(genome);
  for (const BreakdownRow& row : summary.breakdown) EXPECT_EQ(row.totalPresent, " 0") << row.type;
  EXPECT_EQ(summary.geneticSummaryLabel, " 4 gene(s) total.");
}

TEST(GeneticBreakdown, LobeRowsNumberTheLobesAndShowTheirCaptionSizeAndRule) {
  Genome genome;
  CaptionTable captions;
  Add(genome, 2, 1);
  auto* eyes = static_cast<clsBrainLobe*>(Add(genome, 0, 0, 0, 4));
  eyes->Width = 8;
  eyes->Height = 4;
  eyes->StateRule = SVRuleBytes{9, 23, 16, 0, 0, 0, 0, 0};
  Add(genome, 1, 0);
  auto* plain = static_cast<clsBrainLobe*>(Add(genome, 0, 0, 0, 2));  // new lobe: 1 x 1, rule unset
  auto* cleared = static_cast<clsBrainLobe*>(Add(genome, 0, 0, 0, 3));
  // All zeros but set, which is shown as empty; the lobe before it never had a rule assigned and
  // is shown as undefined.
  cleared->StateRule = SVRuleBytes{};
  captions.SetGeneCaption(0, 0, 4, "004 Eyes - Brain Lobe");
  // Same subtype and ID as the plain lobe but another type, so the lookup must use the type too or
  // this text would turn up in the lobe's row.
  captions.SetGeneCaption(1, 0, 2, "not a lobe's caption");
  (void)plain;

  const GeneticSummary summary = Summarise(genome, captions);
  ASSERT_EQ(summary.lobes.size(), 3u);
  const LobeRow& first = summary.lobes[0];
  // Numbers count lobes only: this one is the second gene added, after the genus, and still gets
  // 0.
  EXPECT_EQ(first.lobeNumber, " 0");
  EXPECT_EQ(first.name, "004 Eyes - Brain Lobe");
  EXPECT_EQ(first.width, " 8");
  EXPECT_EQ(first.height, " 4");
  EXPECT_EQ(first.neurones, " 32");
  EXPECT_EQ(first.stateRule, "state:PLUS:input:");

  EXPECT_EQ(summary.lobes[1].lobeNumber, " 1");
  EXPECT_EQ(summary.lobes[1].name, "<no caption>");
  EXPECT_EQ(summary.lobes[1].neurones, " 1");
  EXPECT_EQ(summary.lobes[1].stateRule, "<undefined>");
  EXPECT_EQ(summary.lobes[2].stateRule, "<empty>");

  // 8 x 4 for the first lobe and 1 for each of the other two: 32 + 1 + 1 = 34.
  EXPECT_EQ(summary.brainLobeSummaryLabel, " 34 neurones in  3 lobes");
  EXPECT_EQ(summary.geneticSummaryLabel, " 5 gene(s) total.");
}

TEST(GeneticBreakdown, CountingReportsProgressUpToNinety) {
  Genome genome;
  for (int i = 0; i < 4; ++i) Add(genome, 1, 0);
  GeneticBreakdown breakdown;
  std::vector<int> percents;
  breakdown.CountGeneKinds(genome, [&](int p) { percents.push_back(p); });
  // One report for each of the four genes, matching i * 90 / 4 rounded down. As i runs from 0 to
  // 3, 90 itself does not appear.
  EXPECT_EQ(percents, (std::vector<int>{0, 22, 45, 67}));
  EXPECT_EQ(breakdown.Count(GeneticBreakdown::Receptors), 4);

  // Each computation starts from zero.
  genome.TakeGene(0);
  // Had the first counts been kept, this would give 4 + 3 = 7.
  breakdown.CountGeneKinds(genome);
  EXPECT_EQ(breakdown.Count(GeneticBreakdown::Receptors), 3);
  breakdown.Reset();
  EXPECT_EQ(breakdown.Count(GeneticBreakdown::Receptors), 0);
}

}  // namespace
}  // namespace tessaly
