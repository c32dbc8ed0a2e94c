// The fuzz targets' saved corpora hold inputs at the formats' limits, and
// the targets' input length lets them reach those limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "../../fuzz/FuzzLimits.h"
#include "captions/CaptionFile.h"
#include "captions/CaptionTable.h"
#include "names/NameListFile.h"
#include "support/ScratchFiles.h"

#ifndef TESSALY_FUZZ_CORPUS_DIR
#error "TESSALY_FUZZ_CORPUS_DIR must name fuzz/corpus"
#endif

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// One more than a byte can count, so the name-list target reaches this size only through a second
// length byte: 255 followed by 2 asks for 257 entries.
constexpr int ChemicalListEntries = 257;

// The corpora are replayed by the fuzz build on Linux only: the Windows build
// of the tests has no path to them.
#ifdef _WIN32
#define SKIP_WITHOUT_CORPORA() GTEST_SKIP() << "the fuzz corpora are checked by the Linux build"
#else
// An expression that does nothing, so the semicolon after the macro call closes a statement here
// as it does after GTEST_SKIP.
#define SKIP_WITHOUT_CORPORA() static_cast<void>(0)
#endif

// Every seed of the target's corpus; the seeds must all fit its -max_len.
std::vector<Bytes> Seeds(const char* target, std::size_t maxLen) {
  std::vector<Bytes> seeds;
  for (const auto& entry : fs::directory_iterator(fs::path(TESSALY_FUZZ_CORPUS_DIR) / target)) {
    seeds.push_back(testing::ReadBytes(entry.path()));
    // EXPECT rather than ASSERT, so one run lists each seed that is too long, by its path, and
    // still returns the full set.
    EXPECT_LE(seeds.back().size(), maxLen) << entry.path();
  }
  return seeds;
}

// False for an empty set of seeds, so an empty corpus fails the tests below instead of passing
// them.
bool Any(const std::vector<Bytes>& seeds, const std::function<bool(const Bytes&)>& reaches) {
  return std::any_of(seeds.begin(), seeds.end(), reaches);
}

TEST(FuzzCorpus, CaptionSeedsReachTheFormatsLimits) {
  SKIP_WITHOUT_CORPORA();
  const std::vector<Bytes> seeds = Seeds("fuzz_captions", fuzz::CaptionsMaxLen);
  // Parse returns an error that tests true on failure, hence the negation: the lambda gives true
  // when the seed was read into the table.
  auto table = [](const Bytes& seed, CaptionTable& into) { return !CaptionFile::Parse(seed.data(), seed.size(), into); };
  EXPECT_TRUE(Any(seeds, [&](const Bytes& seed) {
    CaptionTable t;
    return table(seed, t) && t.Count() == CaptionTable::Capacity;
  })) << "no seed with a full caption table";
  EXPECT_TRUE(Any(seeds, [&](const Bytes& seed) {
    CaptionTable t;
    if (!table(seed, t)) return false;
    for (int i = 0; i < t.Count(); ++i) {
      // Both texts must have the longest length in the same row. A long caption in one row and
      // long notes in another do not count.
      if (t.At(i).caption.size() == CaptionFile::MaxTextLength && t.At(i).notes.size() == CaptionFile::MaxTextLength) {
        return true;
      }
    }
    return false;
  })) << "no seed with a caption and notes of the longest length";
}

TEST(FuzzCorpus, NameListSeedsReachTheFormatsLimits) {
  SKIP_WITHOUT_CORPORA();
  const std::vector<Bytes> seeds = Seeds("fuzz_namelist", fuzz::NameListMaxLen);
  auto parse = [](const Bytes& seed) {
    // The decoded body points into the seed's own bytes, so the seed must live until ParseNameList
    // has returned.
    const fuzz::NameListInput input = fuzz::DecodeNameListInput(seed.data(), seed.size());
    return std::pair{input.entries, ParseNameList(input.body, input.size, input.entries)};
  };
  EXPECT_TRUE(Any(seeds, [&](const Bytes& seed) {
    const auto [entries, contents] = parse(seed);
    return entries == ChemicalListEntries && !contents.error;
  })) << "no seed with a whole chemical list";
  EXPECT_TRUE(Any(seeds, [&](const Bytes& seed) {
    const auto [entries, contents] = parse(seed);
    for (const auto* column : {&contents.first, &contents.second}) {
      for (const std::string& text : *column) {
        // The first text of the longest length decides for the seed, which counts only if the
        // whole list was parsed without an error.
        if (text.size() == MaxListStringLength) return !contents.error;
      }
    }
    return false;
  })) << "no seed with a text of the longest length";
}

// A first byte below 255 is the entry count itself. 255 adds the next byte, if there is one: {255,
// 2, 9} asks for 255 + 2 = 257 entries and leaves one body byte, a lone 255 asks for 255, and
// {255, 255} gives 510.
TEST(FuzzInput, TheNameListTargetCanAskForListsLongerThanAByte) {
  struct Case {
    Bytes input;
    int entries;
    std::size_t bodySize;
  };
  for (const Case& c : {Case{{7, 1, 2}, 7, 2}, Case{{254}, 254, 0}, Case{{255}, 255, 0}, Case{{255, 2, 9}, 257, 1},
                        Case{{255, 255}, 510, 0}}) {
    const fuzz::NameListInput input = fuzz::DecodeNameListInput(c.input.data(), c.input.size());
    EXPECT_EQ(input.entries, c.entries);
    EXPECT_EQ(input.size, c.bodySize);
    // The body must be the tail of the input itself, not a copy: three input bytes with a body of
    // one put it at offset 2. An empty body points just past the last byte.
    EXPECT_EQ(input.body, c.input.data() + (c.input.size() - c.bodySize));
  }
}

}  // namespace
}  // namespace tessaly
