// Reads arbitrary bytes as a caption file. Whatever the table holds after the
// read must write a file that reads back into the same table without error.
#include <cstddef>
#include <cstdint>

#include "FuzzCheck.h"
#include "FuzzLimits.h"
#include "captions/CaptionFile.h"
#include "captions/CaptionTable.h"

using tessaly::CaptionTable;
namespace CaptionFile = tessaly::CaptionFile;

TESSALY_FUZZ_MAX_LEN(tessaly::fuzz::CaptionsMaxLen)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CaptionTable table;
  const tessaly::IoError error = CaptionFile::Parse(data, size, table);
  FUZZ_CHECK(table.Count() >= 0 && table.Count() <= CaptionTable::Capacity);
  if (!error) FUZZ_CHECK(size >= 4 + 10 * static_cast<std::size_t>(CaptionTable::Capacity));

  // Texts read through a 16-bit length always fit the format again.
  FUZZ_CHECK(!CaptionFile::CheckFits(table));
  const tessaly::Bytes written = CaptionFile::Serialise(table);
  FUZZ_CHECK(!written.empty());

  CaptionTable again;
  FUZZ_CHECK(!CaptionFile::Parse(written.data(), written.size(), again));
  FUZZ_CHECK(again.Count() == table.Count());
  for (int i = 0; i < table.Count(); ++i) {
    const CaptionTable::Entry& a = table.At(i);
    const CaptionTable::Entry& b = again.At(i);
    FUZZ_CHECK(a.Key() == b.Key());
    FUZZ_CHECK(a.caption == b.caption && a.notes == b.notes);
  }
  FUZZ_CHECK(CaptionFile::Serialise(again) == written);
  return 0;
}
