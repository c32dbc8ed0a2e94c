#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace tessaly {

class CaptionTable;
class Genome;

// One row of the "Genetic Breakdown" list.
struct BreakdownRow {
  std::string type;
  std::string totalPresent;
  std::string mutationsFromTemplate;
};

// One row of the "Brain" list.
struct LobeRow {
  std::string lobeNumber;
  std::string name;
  std::string width;
  std::string height;
  std::string neurones;
  std::string stateRule;
};

struct GeneticSummary {
  std::vector<BreakdownRow> breakdown;
  std::string geneticSummaryLabel;
  std::vector<LobeRow> lobes;
  std::string brainLobeSummaryLabel;
};

// Counts the genes of each kind against the reference genome and lists the
// brain lobes.
class GeneticBreakdown {
 public:
  enum Counter {
    Emitters, Receptors, Reactions, InitialConcentrations, Stimuli, Appearance, Poses, Instincts,
    Gaits, Pigments, MaleSpecific, FemaleSpecific, CounterCount
  };

  // Fills the counters from the genome's slots. `progress`, when given, is
  // called before each gene with i / GeneCount x 90.
  void CountGeneKinds(const Genome& genome, const std::function<void(int)>& progress = {});
  // The rows and labels from the counters and the genome.
  GeneticSummary ShowGeneticSummary(const Genome& genome, const CaptionTable& captions) const;
  // All counters to zero.
  void Reset();

  int Count(Counter counter) const { return counters_[static_cast<std::size_t>(counter)]; }

  static const char* RowText(Counter counter);
  static int Reference(Counter counter);

 private:
  std::array<int, CounterCount> counters_{};
};

}  // namespace tessaly
