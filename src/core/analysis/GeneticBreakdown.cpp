#include "analysis/GeneticBreakdown.h"

#include <cstdlib>

#include "app/Formatting.h"
#include "genes/brain/SVRuleText.h"
#include "genes/brain/clsBrainLobe.h"
#include "genome/CaptionTable.h"
#include "genome/Genome.h"

namespace tessaly {

namespace {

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

// The kind counter a (type, subtype) pair adds to, or CounterCount for the
// kinds that are not counted (lobes, half-lives, genus, pigment bleed).
GeneticBreakdown::Counter KindCounter(int type, int subtype) {
  using C = GeneticBreakdown::Counter;
  if (type == 1) {
    switch (subtype) {
      case 0: return C::Receptors;
      case 1: return C::Emitters;
      case 2: return C::Reactions;
      case 4: return C::InitialConcentrations;
      default: break;
    }
  } else if (type == 2) {
    switch (subtype) {
      case 0: return C::Stimuli;
      case 2: return C::Appearance;
      case 3: return C::Poses;
      case 4: return C::Gaits;
      case 5: return C::Instincts;
      case 6: return C::Pigments;
      default: break;
    }
  }
  return C::CounterCount;
}

}  // namespace

void GeneticBreakdown::Reset() { counters_.fill(0); }

void GeneticBreakdown::CountGeneKinds(const Genome& genome, const std::function<void(int)>& progress) {
  Reset();
  const int count = genome.GeneCount;
  for (int i = 0; i < count; ++i) {
    if (progress) progress(i * 90 / count);
    const Gene* gene = genome.Slot(i);
    if (gene == nullptr) continue;
    if (gene->Mutability & MutabilityBit::FemaleOnly) ++counters_[FemaleSpecific];
    if (gene->Mutability & MutabilityBit::MaleOnly) ++counters_[MaleSpecific];
    const Counter kind = KindCounter(gene->GeneType, gene->GeneSubType);
    if (kind != CounterCount) ++counters_[static_cast<std::size_t>(kind)];
  }
}

GeneticSummary GeneticBreakdown::ShowGeneticSummary(const Genome& genome, const CaptionTable& captions) const {
  GeneticSummary summary;
  for (int c = 0; c < CounterCount; ++c) {
    const auto counter = static_cast<Counter>(c);
    const int value = Count(counter);
    summary.breakdown.push_back({RowText(counter), WithLeadingBlank(value),
                                 value == 0 ? std::string("-") : PlainDecimal(std::abs(value - Reference(counter)))});
  }
  summary.geneticSummaryLabel = WithLeadingBlank(genome.GeneCount) + " gene(s) total.";

  long long total = 0;
  int lobeNumber = 0;
  for (int i = 0; i < genome.GeneCount; ++i) {
    const auto* lobe = dynamic_cast<const clsBrainLobe*>(genome.Slot(i));
    if (lobe == nullptr) continue;
    const long neurones = lobe->NumNeus();
    summary.lobes.push_back({WithLeadingBlank(lobeNumber), captions.GetGeneCaption(0, 0, lobe->ID),
                             WithLeadingBlank(lobe->Width), WithLeadingBlank(lobe->Height),
                             WithLeadingBlank(neurones), RuleText(lobe->StateRule)});
    total += neurones;
    ++lobeNumber;
  }
  summary.brainLobeSummaryLabel =
      WithLeadingBlank(total) + " neurones in " + WithLeadingBlank(lobeNumber) + " lobes";
  return summary;
}

const char* GeneticBreakdown::RowText(Counter counter) {
  return counter >= 0 && counter < CounterCount ? kRows[counter].text : "";
}

int GeneticBreakdown::Reference(Counter counter) {
  return counter >= 0 && counter < CounterCount ? kRows[counter].reference : 0;
}

}  // namespace tessaly
