// Reads arbitrary bytes as a recovery copy, as they are and with the
// checksum they would need appended (so that the parts behind it are read
// too). A copy that is read must be within the format's limits and encode
// back into exactly the bytes it was read from.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "FuzzCheck.h"
#include "FuzzLimits.h"
#include "app/GenomeRecovery.h"
#include "genome/Genome.h"

TESSALY_FUZZ_MAX_LEN(tessaly::fuzz::RecoveryMaxLen)

namespace {

void CheckRead(const std::uint8_t* data, std::size_t size) {
  const std::optional<tessaly::RecoveryCopy> copy = tessaly::RecoveryCopy::Decode(data, size);
  if (!copy) return;
  FUZZ_CHECK(copy->genome.size() <= tessaly::Genome::ImageSize);
  FUZZ_CHECK(copy->originPath.size() <= 4096);
  FUZZ_CHECK(copy->EncodedSize() == size);
  const tessaly::Bytes written = copy->Encode();
  FUZZ_CHECK(written == tessaly::Bytes(data, data + size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckRead(data, size);
  tessaly::Bytes sealed(data, data + size);
  const std::uint32_t sum = tessaly::RecoveryCopy::Checksum(data, size);
  for (int i = 0; i < 4; ++i) sealed.push_back(static_cast<std::uint8_t>(sum >> (8 * i)));
  CheckRead(sealed.data(), sealed.size());
  return 0;
}
