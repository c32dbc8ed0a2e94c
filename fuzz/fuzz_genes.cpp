// Reads arbitrary bytes as genes on the clipboard. Genes that are read come
// back the same when written and read again.
#include <cstddef>
#include <cstdint>

#include "FuzzCheck.h"
#include "FuzzLimits.h"
#include "genome/GeneTransfer.h"

// Records of a full genome with a few captions.
TESSALY_FUZZ_MAX_LEN(std::size_t{1} << 16)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tessaly;
  const GeneTransfer::Decoded decoded = GeneTransfer::Decode(Bytes(data, data + size));
  FUZZ_CHECK(decoded.ok || decoded.genes.empty());
  if (!decoded.ok) return 0;
  const Bytes written = GeneTransfer::Encode(decoded.genes);
  const GeneTransfer::Decoded again = GeneTransfer::Decode(written);
  FUZZ_CHECK(again.ok);
  FUZZ_CHECK(GeneTransfer::Encode(again.genes) == written);
  return 0;
}
