// Genome codec speed against a plain checksum of the same 20001-byte image.
//
// Each codec benchmark reports "x_checksum": its time per iteration divided
// by the checksum's time per iteration, measured in the same run. The goal
// is a parse plus serialise within 20 times the checksum.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include "app/UserPrompts.h"
#include "genes/biochemistry/clsHalfLives.h"
#include "genes/brain/clsBrainLobe.h"
#include "genome/GeneTypeRegistry.h"
#include "genome/Genome.h"
#include "genome/MemberVisitor.h"
#include "genome/clsSpecies.h"

namespace {

using tessaly::Gene;
using tessaly::Genome;
using tessaly::GeneTypeRegistry;
using tessaly::IsKind;
using tessaly::clsBrainLobe;
using tessaly::clsHalfLives;
using tessaly::clsSpecies;
using Image = std::vector<std::uint8_t>;

// Fills every payload member with random bytes, so the image is not all
// default values.
class RandomMembers : public tessaly::MemberVisitor {
 public:
  explicit RandomMembers(std::mt19937& random) : random_(random) {}
  void Bytes(const tessaly::PayloadField& field, std::uint8_t* values) override {
    for (int i = 0; i < field.width; ++i) values[i] = Next();
  }
  void Rule(const tessaly::PayloadField&, tessaly::SVRule& rule) override {
    rule = tessaly::SVRuleBytes{};
    for (auto& token : *rule) token = Next();
  }
  void Text(const tessaly::PayloadField&, std::string& text) override {
    for (auto& c : text) c = static_cast<char>(Next());
  }

 private:
  std::uint8_t Next() { return static_cast<std::uint8_t>(random_() & 0xFF); }
  std::mt19937& random_;
};

// Serialises the genes, then reads and writes the image once more so every
// byte is in range: the image a saved genome would have.
Image CanonicalImage(Genome& genome) {
  const tessaly::GenomeImageResult first = genome.SerialiseGenome();
  if (!first.fits) std::abort();
  Genome again;
  again.LoadImage(first.image.data(), first.image.size());
  if (again.ParseGenome().outcome != tessaly::ParseOutcome::Complete) std::abort();
  const tessaly::GenomeImageResult second = again.SerialiseGenome();
  if (!second.fits) std::abort();
  return Image(second.image.begin(), second.image.end());
}

void AddRandomGene(Genome& genome, int type, int subtype, std::mt19937& random) {
  Gene* gene = genome.AddGene(GeneTypeRegistry::MakeGene(type, subtype));
  if (gene == nullptr) std::abort();
  gene->ID = static_cast<std::uint8_t>(random() & 0xFF);
  gene->SwitchOn = static_cast<std::uint8_t>(random() % 7);
  gene->Mutability = static_cast<std::uint8_t>(random() & 31);
  RandomMembers members(random);
  gene->VisitMembers(members);
}

// 501 genes: a genus gene and 500 genes of the twelve kinds that are not
// brain lobes or half-lives, in turn (those two are too large for 501 genes
// to fit into the image).
const Image& FullSlotsImage() {
  static const Image image = [] {
    std::mt19937 random(501);
    Genome genome;
    AddRandomGene(genome, clsSpecies::Type, clsSpecies::SubType, random);
    std::vector<const tessaly::GeneKind*> small;
    for (const auto& kind : GeneTypeRegistry::Kinds()) {
      if (IsKind<clsBrainLobe>(kind) || IsKind<clsHalfLives>(kind) || IsKind<clsSpecies>(kind)) {
        continue;
      }
      small.push_back(&kind);
    }
    small.push_back(&GeneTypeRegistry::Kinds()[7]);  // the genus kind too, as the twelfth
    small.resize(12);
    for (int i = 1; i < Genome::SlotCount; ++i) {
      const tessaly::GeneKind* kind = small[static_cast<std::size_t>(i) % small.size()];
      AddRandomGene(genome, kind->type, kind->subtype, random);
    }
    return CanonicalImage(genome);
  }();
  return image;
}

// A genome that fills the image as far as it goes: a genus gene, 75
// half-lives genes and two initial-concentration genes (19997 bytes with
// "gend").
const Image& MaximalImage() {
  static const Image image = [] {
    std::mt19937 random(20001);
    Genome genome;
    AddRandomGene(genome, 2, 1, random);
    for (int i = 0; i < 75; ++i) AddRandomGene(genome, 1, 3, random);
    for (int i = 0; i < 2; ++i) AddRandomGene(genome, 1, 4, random);
    Image result = CanonicalImage(genome);
    return result;
  }();
  return image;
}

std::uint32_t Checksum(const Image& image) {
  std::uint32_t sum = 0;
  for (const std::uint8_t b : image) sum += b;
  return sum;
}

// Processor seconds per checksum of the 20001-byte image: the best of
// several timed batches. Processor time, as the benchmarks' own times, so
// that other processes on the machine do not skew the ratio.
double ChecksumSeconds() {
  static const double seconds = [] {
    const Image& image = MaximalImage();
    constexpr int Batch = 20000;
    double best = 1e9;
    for (int round = 0; round < 5; ++round) {
      const std::clock_t start = std::clock();
      for (int i = 0; i < Batch; ++i) {
        benchmark::DoNotOptimize(image.data());
        std::uint32_t sum = Checksum(image);
        benchmark::DoNotOptimize(sum);
        benchmark::ClobberMemory();
      }
      const double elapsed = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
      best = std::min(best, elapsed / Batch);
    }
    return best;
  }();
  return seconds;
}

void ReportRatio(benchmark::State& state) {
  // Shown as processor time / (iterations x checksum time): the time of one
  // iteration in checksums (the unit "s" that the library prints is spurious).
  state.counters["x_checksum"] = benchmark::Counter(
      ChecksumSeconds(), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Checksum(benchmark::State& state) {
  const Image& image = MaximalImage();
  for (auto _ : state) {
    benchmark::DoNotOptimize(image.data());
    std::uint32_t sum = Checksum(image);
    benchmark::DoNotOptimize(sum);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(image.size()));
}
BENCHMARK(BM_Checksum);

void ParseAndSerialise(benchmark::State& state, const Image& image) {
  Genome genome;
  tessaly::GenomeImageResult written;
  ChecksumSeconds();
  for (auto _ : state) {
    genome.LoadImage(image.data(), image.size());
    if (genome.ParseGenome().outcome != tessaly::ParseOutcome::Complete) state.SkipWithError("parse stopped");
    written = genome.SerialiseGenome();
    if (!written.fits) state.SkipWithError("serialise overflowed");
    benchmark::DoNotOptimize(written.image.data());
    benchmark::ClobberMemory();
  }
  if (!std::equal(image.begin(), image.end(), written.image.begin())) state.SkipWithError("not byte-identical");
  state.counters["genes"] = genome.GeneCount;
  state.counters["bytes"] = written.length;
  ReportRatio(state);
}

void BM_ParseSerialise_FullSlots(benchmark::State& state) { ParseAndSerialise(state, FullSlotsImage()); }
BENCHMARK(BM_ParseSerialise_FullSlots);

void BM_ParseSerialise_MaximalImage(benchmark::State& state) { ParseAndSerialise(state, MaximalImage()); }
BENCHMARK(BM_ParseSerialise_MaximalImage);

void BM_ParseOnly_FullSlots(benchmark::State& state) {
  const Image& image = FullSlotsImage();
  Genome genome;
  ChecksumSeconds();
  for (auto _ : state) {
    genome.LoadImage(image.data(), image.size());
    benchmark::DoNotOptimize(genome.ParseGenome());
  }
  ReportRatio(state);
}
BENCHMARK(BM_ParseOnly_FullSlots);

void BM_SerialiseOnly_FullSlots(benchmark::State& state) {
  const Image& image = FullSlotsImage();
  Genome genome;
  genome.LoadImage(image.data(), image.size());
  genome.ParseGenome();
  ChecksumSeconds();
  for (auto _ : state) {
    benchmark::DoNotOptimize(genome.SerialiseGenome());
    benchmark::ClobberMemory();
  }
  ReportRatio(state);
}
BENCHMARK(BM_SerialiseOnly_FullSlots);

}  // namespace
