// Reads arbitrary bytes as a name-list file; the first byte gives the number
// of entries per column (see DecodeNameListInput). A complete read must write
// back into exactly the bytes it consumed, and every name must read as a
// number without fault.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "FuzzCheck.h"
#include "FuzzLimits.h"
#include "names/NameListFile.h"

TESSALY_FUZZ_MAX_LEN(tessaly::fuzz::NameListMaxLen)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const tessaly::fuzz::NameListInput input = tessaly::fuzz::DecodeNameListInput(data, size);
  const int entries = input.entries;
  const std::uint8_t* body = input.body;
  const std::size_t bodySize = input.size;

  const tessaly::NameListContents contents = tessaly::ParseNameList(body, bodySize, entries);
  FUZZ_CHECK(contents.first.size() <= static_cast<std::size_t>(entries));
  FUZZ_CHECK(contents.second.size() <= static_cast<std::size_t>(entries));
  FUZZ_CHECK(contents.second.empty() || contents.first.size() == static_cast<std::size_t>(entries));

  for (const auto* column : {&contents.first, &contents.second}) {
    for (const std::string& name : *column) {
      FUZZ_CHECK(!std::isnan(tessaly::ReadNameAsNumber(name)));
      (void)tessaly::IsFreeChemicalSlot(name);
    }
  }

  const tessaly::Bytes written = tessaly::SerialiseNameList(contents.first, contents.second);
  FUZZ_CHECK(written.size() <= bodySize);
  if (!contents.error) {
    FUZZ_CHECK(contents.second.size() == static_cast<std::size_t>(entries));
    FUZZ_CHECK(std::equal(written.begin(), written.end(), body));
  } else {
    FUZZ_CHECK(entries > 0);
  }
  return 0;
}
