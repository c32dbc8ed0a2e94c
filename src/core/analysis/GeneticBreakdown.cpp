/*
 * Tallies a genome's genes by kind and by sex, then turns the tallies into display rows beside the
 * fixed counts of a reference genome. CountGeneKinds fills the counters through a lookup from type
 * and subtype, and ShowGeneticSummary reads them back, so the count must run first and on the same
 * genome. The summary takes its gene total and the lobe list straight from the genome, not from
 * the counters.
 */
#include "analysis/GeneticBreakdown.h"

#include <cstdlib>

#include "app/Formatting.h"
#include "captions/CaptionTable.h"
#include "genes/biochemistry/clsEmitter.h"
#include "genes/biochemistry/clsInject.h"
#include "genes/biochemistry/clsReaction.h"
#include "genes/biochemistry/clsReceptor.h"
#include "genes/body/clsAppearance.h"
#include "genes/body/clsColour.h"
#include "genes/body/clsGait.h"
#include "genes/body/clsPose.h"
#include "genes/brain/SVRuleText.h"
#include "genes/brain/clsBrainLobe.h"
#include "genes/brain/clsInstinct.h"
#include "genes/brain/clsStimulus.h"
#include "genome/Genome.h"

namespace tessaly {

namespace {

// The caption and reference count of one counter. The table below is indexed by Counter value, so
// a new counter needs its row at the same position.
struct RowInfo {
  const char* text;
  int reference;
};

// Row texts and the counts of the reference genome, in display order (the
// order of the Counter enumeration).
constexpr RowInfo kRows[GeneticBreakdown::CounterCount] = {
    {"Chemical Emitters", 27},
    {"Chemical Receptors", 43},
    {"Chemical Reactions", 59},
    {"Initial Chemical Concentrations", 8},
    {"Stimuli", 26},
    {"Appearance", 4},
    {"Poses", 104},
    {"Instincts", 19},
    {"Gaits", 8},
    {"Pigmentation", 12},
    {"Total Male Specific Genes", 8},
    {"Total Female Specific Genes", 12},
};

// The counter of each counted kind.
struct CountedKind {
  int type;
  int subtype;
  GeneticBreakdown::Counter counter;
};

// Reads the type numbers from the gene class itself, so the table below holds no literal numbers
// and is built at compile time.
template <class Kind>
constexpr CountedKind Counted(GeneticBreakdown::Counter counter) {
  return {Kind::Type, Kind::SubType, counter};
}

// The order is free here, unlike that of kRows, because KindCounter searches by the pair: Gaits
// stands before Instincts although the enumeration has them the other way round.
constexpr CountedKind CountedKinds[] = {
    Counted<clsReceptor>(GeneticBreakdown::Counter::Receptors),
    Counted<clsEmitter>(GeneticBreakdown::Counter::Emitters),
    Counted<clsReaction>(GeneticBreakdown::Counter::Reactions),
    Counted<clsInject>(GeneticBreakdown::Counter::InitialConcentrations),
    Counted<clsStimulus>(GeneticBreakdown::Counter::Stimuli),
    Counted<clsAppearance>(GeneticBreakdown::Counter::Appearance),
    Counted<clsPose>(GeneticBreakdown::Counter::Poses),
    Counted<clsGait>(GeneticBreakdown::Counter::Gaits),
    Counted<clsInstinct>(GeneticBreakdown::Counter::Instincts),
    Counted<clsColour>(GeneticBreakdown::Counter::Pigments),
};

// The kind counter a (type, subtype) pair adds to, or CounterCount for the
// kinds that are not counted (lobes, half-lives, genus, pigment bleed).
GeneticBreakdown::Counter KindCounter(int type, int subtype) {
  for (const CountedKind& kind : CountedKinds) {
    if (kind.type == type && kind.subtype == subtype) return kind.counter;
  }
  return GeneticBreakdown::Counter::CounterCount;
}

}  // namespace

void GeneticBreakdown::Reset() { counters_.fill(0); }

void GeneticBreakdown::CountGeneKinds(const Genome& genome, const std::function<void(int)>& progress) {
  // Without this a second count would add to the first.
  Reset();
  const int count = genome.GeneCount;
  for (int i = 0; i < count; ++i) {
    // Multiplying before dividing keeps the integer result from collapsing to 0. With 320 genes, i
    // = 160 reports 45 and the last gene 89, so 90 itself is not reached here. An empty genome
    // never enters the loop, so count is not 0 in the division.
    if (progress) progress(i * 90 / count);
    const Gene* gene = genome.Slot(i);
    if (gene == nullptr) continue;
    // The sex counters are independent of the kind counter: a female-only pose adds to both
    // FemaleSpecific and Poses, and a gene with both bits set adds to both sex counters.
    if (gene->Mutability & MutabilityBit::FemaleOnly) ++counters_[FemaleSpecific];
    if (gene->Mutability & MutabilityBit::MaleOnly) ++counters_[MaleSpecific];
    const Counter kind = KindCounter(gene->GeneType, gene->GeneSubType);
    // CounterCount is one past the last element of counters_, so an uncounted kind must not be
    // used as an index.
    if (kind != CounterCount) ++counters_[static_cast<std::size_t>(kind)];
  }
}

GeneticSummary GeneticBreakdown::ShowGeneticSummary(const Genome& genome, const CaptionTable& captions) const {
  GeneticSummary summary;
  for (int c = 0; c < CounterCount; ++c) {
    const auto counter = static_cast<Counter>(c);
    const int value = Count(counter);
    // The last column is the distance from the reference without its sign: 100 poses and 108 poses
    // both show 4 against 104. A count of zero shows a dash instead of the full reference count.
    summary.breakdown.push_back({RowText(counter), WithLeadingBlank(value),
                                 value == 0 ? std::string("-") : PlainDecimal(std::abs(value - Reference(counter)))});
  }
  summary.geneticSummaryLabel = WithLeadingBlank(genome.GeneCount) + " gene(s) total.";

  long long total = 0;
  int lobeNumber = 0;
  for (int i = 0; i < genome.GeneCount; ++i) {
    // The cast gives null for a gene of another kind and for an empty slot alike, so one test
    // skips both.
    const auto* lobe = dynamic_cast<const clsBrainLobe*>(genome.Slot(i));
    if (lobe == nullptr) continue;
    const long neurones = lobe->NumNeus();
    // The name is looked up by the gene's ID, while the number shown is the lobe's position among
    // the lobe genes. The two can differ.
    summary.lobes.push_back({WithLeadingBlank(lobeNumber), captions.GetGeneCaption(0, 0, lobe->ID),
                             WithLeadingBlank(lobe->Width), WithLeadingBlank(lobe->Height),
                             WithLeadingBlank(neurones), RuleText(lobe->StateRule)});
    total += neurones;
    ++lobeNumber;
  }
  // After the loop lobeNumber equals the number of lobes, since it rises once for each lobe
  // listed.
  summary.brainLobeSummaryLabel =
      WithLeadingBlank(total) + " neurones in " + WithLeadingBlank(lobeNumber) + " lobes";
  return summary;
}

// CounterCount and values outside the enumeration give an empty text rather than reading past the
// table.
const char* GeneticBreakdown::RowText(Counter counter) {
  return counter >= 0 && counter < CounterCount ? kRows[counter].text : "";
}

// Falls back to 0 under the same bounds as RowText.
int GeneticBreakdown::Reference(Counter counter) {
  return counter >= 0 && counter < CounterCount ? kRows[counter].reference : 0;
}

}  // namespace tessaly
