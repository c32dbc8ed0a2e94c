// Loads arbitrary bytes as a genome file, parses them and writes the genes
// back. Whatever the parse kept must serialise, and the written genome must
// read back completely, without corrections, into the same bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "FuzzCheck.h"
#include "SilentPrompts.h"
#include "genome/Genome.h"

using tessaly::Genome;
using tessaly::ParseOutcome;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SilentPrompts prompts;
  Genome genome;
  genome.LoadImage(data, size);
  genome.ParseGenome(prompts);
  FUZZ_CHECK(genome.GeneCount >= 0 && genome.GeneCount <= Genome::SlotCount);
  if (genome.GeneCount == 0) return 0;

  // Genes keep the length they were read with, so what was read always fits.
  FUZZ_CHECK(genome.SerialiseGenome());
  FUZZ_CHECK(genome.ImageLength <= Genome::ImageSize);

  Genome again;
  again.LoadImage(genome.GenomeImage.data(), genome.GenomeImage.size());
  FUZZ_CHECK(again.ParseGenome(prompts) == ParseOutcome::Complete);
  FUZZ_CHECK(again.CorrectionCount == 0);
  FUZZ_CHECK(again.GeneCount == genome.GeneCount);
  FUZZ_CHECK(again.SerialiseGenome());
  FUZZ_CHECK(std::equal(genome.GenomeImage.begin(), genome.GenomeImage.end(), again.GenomeImage.begin()));
  return 0;
}
