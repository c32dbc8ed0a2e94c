// Reads arbitrary bytes as gene notes. What is read is in normal form, so
// writing it as RTF and reading that back must give the same document.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "FuzzLimits.h"
#include "captions/RichText.h"

TESSALY_FUZZ_MAX_LEN(tessaly::fuzz::RichTextMaxLen)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  (void)tessaly::LooksLikeRtf(text);
  const tessaly::RichTextDocument document = tessaly::ParseRtf(text);
  const std::string written = tessaly::WriteRtf(document);
  FUZZ_CHECK(tessaly::LooksLikeRtf(written));
  FUZZ_CHECK(tessaly::ParseRtf(written) == document);
  return 0;
}
