// Loads arbitrary bytes as a genome file, parses them and writes the genes
// back. Whatever the parse kept must serialise, and the written genome must
// read back completely, without corrections, into the same bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "FuzzCheck.h"
#include "FuzzLimits.h"
#include "genome/Genome.h"

using tessaly::Genome;
using tessaly::ParseOutcome;

TESSALY_FUZZ_MAX_LEN(tessaly::fuzz::GenomeMaxLen)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Genome genome;
  genome.LoadImage(data, size);
  genome.ParseGenome();
  FUZZ_CHECK(genome.GeneCount >= 0 && genome.GeneCount <= Genome::SlotCount);
  if (genome.GeneCount == 0) return 0;

  // Genes keep the length they were read with, so what was read always fits.
  const tessaly::GenomeImageResult first = genome.SerialiseGenome();
  FUZZ_CHECK(first.fits);
  FUZZ_CHECK(first.length == genome.SerialisedLength());

  Genome again;
  again.LoadImage(first.image.data(), first.image.size());
  FUZZ_CHECK(again.ParseGenome().outcome == ParseOutcome::Complete);
  FUZZ_CHECK(again.CorrectionCount == 0);
  FUZZ_CHECK(again.GeneCount == genome.GeneCount);
  const tessaly::GenomeImageResult second = again.SerialiseGenome();
  FUZZ_CHECK(second.fits);
  FUZZ_CHECK(first.image == second.image);
  return 0;
}
