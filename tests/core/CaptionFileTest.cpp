/*
 * Checks how a CaptionTable turns into the bytes of a caption file and back, in memory through
 * Serialise and Parse and on disk through Write and Read. Small helpers build the same layout by
 * hand, so the format is pinned independently of Serialise. Sample gives a table of awkward keys
 * and texts, and ExpectSameEntries compares two tables entry by entry. The tests then cover exact
 * sizes, round trips, foreign, cut and random input, and texts too long for their length field. A
 * returned IoError is true on failure, so EXPECT_FALSE around Parse, Read or Write means success.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "captions/CaptionFile.h"
#include "captions/CaptionTable.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Low byte first, through an unsigned 16-bit cast so that negative values keep their two's
// complement bits: 502 (0x01F6) gives F6 01 and -1 gives FF FF.
Bytes Le16(int value) {
  const auto raw = static_cast<std::uint16_t>(value);
  return {static_cast<std::uint8_t>(raw & 0xFF), static_cast<std::uint8_t>(raw >> 8)};
}

void Append(Bytes& out, const Bytes& more) { out.insert(out.end(), more.begin(), more.end()); }

// Writes 10 fixed bytes, five 16-bit numbers, plus the texts themselves. Each length stands
// directly before its text, and the texts have no terminator.
void AppendEntry(Bytes& out, int type, int subtype, int id, const std::string& caption, const std::string& notes) {
  Append(out, Le16(type));
  Append(out, Le16(subtype));
  Append(out, Le16(id));
  Append(out, Le16(static_cast<int>(caption.size())));
  out.insert(out.end(), caption.begin(), caption.end());
  Append(out, Le16(static_cast<int>(notes.size())));
  out.insert(out.end(), notes.begin(), notes.end());
}

// A file built by hand: the header, the given entries, then empty entries up to 501.
Bytes HandMadeFile(int valueType, int count, int entriesGiven = 0) {
  Bytes out;
  // The count is written as given and not checked against entriesGiven, so a test can make a
  // header that disagrees with its entries.
  Append(out, Le16(valueType));
  Append(out, Le16(count));
  for (int i = 0; i < entriesGiven; ++i) AppendEntry(out, 1, 2, i, "cap" + std::to_string(i), "");
  for (int i = entriesGiven; i < CaptionTable::Capacity; ++i) AppendEntry(out, 0, 0, 0, "", "");
  return out;
}

// A fresh directory under the system's temporary directory, removed at the end.
struct TempDir {
  fs::path path;
  TempDir() {
    std::random_device seed;
    path = fs::temp_directory_path() / ("tessaly_captionfile_" + std::to_string(seed()));
    fs::create_directories(path);
  }
  ~TempDir() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

CaptionTable Sample() {
  CaptionTable table;
  table.SetGeneCaption(2, 1, 1, "001 Header Gene");
  table.SetGeneNotes(2, 1, 1, "{\\rtf1 notes}");
  // The explicit length 21 is needed: built from the pointer alone, the string would end at the
  // embedded zero byte, after 13 characters.
  table.SetGeneCaption(0, 0, 7, std::string("Lobe \xE9\xE8 with \0 inside", 21));  // raw ANSI bytes are kept
  table.SetGeneNotes(1, 3, 255, "only notes");
  table.SetGeneCaption(-1, 300, -32768, "");  // 16-bit signed keys survive as written
  return table;
}

void ExpectSameEntries(const CaptionTable& a, const CaptionTable& b) {
  // A fatal failure returns from this helper only, not from the calling test. It keeps the loop
  // from asking b for entries past its count.
  ASSERT_EQ(a.Count(), b.Count());
  for (int i = 0; i < a.Count(); ++i) {
    EXPECT_EQ(a.At(i).type, b.At(i).type) << i;
    EXPECT_EQ(a.At(i).subtype, b.At(i).subtype) << i;
    EXPECT_EQ(a.At(i).id, b.At(i).id) << i;
    EXPECT_EQ(a.At(i).caption, b.At(i).caption) << i;
    EXPECT_EQ(a.At(i).notes, b.At(i).notes) << i;
  }
}

TEST(CaptionFileLayout, EmptyTableIs5014BytesAndEachCaptionByteAddsOne) {
  CaptionTable table;
  const Bytes empty = CaptionFile::Serialise(table);
  // 4 header bytes plus 501 entries of 10 bytes each: 4 + 5010 = 5014. Unused entries are written
  // too, so this is the smallest valid file.
  ASSERT_EQ(empty.size(), 5014u);
  EXPECT_EQ(empty, HandMadeFile(2, 0));

  table.SetGeneCaption(1, 2, 3, "x");
  const Bytes one = CaptionFile::Serialise(table);
  ASSERT_EQ(one.size(), 5015u);
  // value type 2, count 1, then the entry: 1, 2, 3, length 1, "x", notes length 0
  const Bytes head = {2, 0, 1, 0, 1, 0, 2, 0, 3, 0, 1, 0, 'x', 0, 0};
  EXPECT_TRUE(std::equal(head.begin(), head.end(), one.begin()));
}

TEST(CaptionFileLayout, EntriesPastTheCountAreWrittenEmpty) {
  CaptionTable table;
  table.SetGeneCaption(1, 1, 1, "kept");
  table.SetGeneCaption(1, 1, 2, "dropped");
  table.SetCount(1);  // entry 1 still holds text but is not in use
  const Bytes bytes = CaptionFile::Serialise(table);
  // Only the 4 bytes of "kept" are added; the 7 of "dropped" would show up here if the count were
  // ignored.
  EXPECT_EQ(bytes.size(), 5014u + 4u);
  CaptionTable back;
  ASSERT_FALSE(CaptionFile::Parse(bytes.data(), bytes.size(), back));
  EXPECT_EQ(back.Count(), 1);
  EXPECT_EQ(back.GetGeneCaption(1, 1, 2), CaptionTable::NoCaption);
}

TEST(CaptionFileRoundTrip, EveryFieldSurvivesAndTheReadReplacesTheTable) {
  const CaptionTable written = Sample();
  const Bytes bytes = CaptionFile::Serialise(written);

  CaptionTable read;
  read.SetGeneCaption(9, 9, 9, "from an earlier genome");
  ASSERT_FALSE(CaptionFile::Parse(bytes.data(), bytes.size(), read));
  ExpectSameEntries(read, written);
  EXPECT_EQ(read.GetGeneCaption(9, 9, 9), CaptionTable::NoCaption);
  EXPECT_EQ(read.GetGeneNotes(1, 3, 255), "only notes");
  EXPECT_EQ(read.GetGeneCaption(1, 3, 255), "");
}

TEST(CaptionFileRoundTrip, AFullTableWithLongestTextsFits) {
  CaptionTable table;
  // The keys differ for every i: type 0 takes ids 0 to 255 and type 1 takes ids 0 to 244, 501
  // entries together. A repeated key would not fill the table.
  for (int i = 0; i < CaptionTable::Capacity; ++i) ASSERT_TRUE(table.SetGeneCaption(i / 256, 0, i % 256, "c"));
  table.SetGeneNotes(0, 0, 0, std::string(CaptionFile::MaxTextLength, 'n'));
  EXPECT_FALSE(table.SetGeneCaption(5, 5, 5, "one too many"));
  const Bytes bytes = CaptionFile::Serialise(table);
  CaptionTable back;
  ASSERT_FALSE(CaptionFile::Parse(bytes.data(), bytes.size(), back));
  ExpectSameEntries(back, table);
}

TEST(CaptionFileRead, TrailingBytesAreIgnored) {
  Bytes bytes = CaptionFile::Serialise(Sample());
  bytes.insert(bytes.end(), {0xFF, 0xFF, 0x12});
  CaptionTable table;
  EXPECT_FALSE(CaptionFile::Parse(bytes.data(), bytes.size(), table));
  EXPECT_EQ(table.Count(), Sample().Count());
}

TEST(CaptionFileRead, ForeignHeaderLeavesTheTableUntouched) {
  // Each case fails at the header: it is cut short, has a value type other than 2, or counts
  // outside 0 to 501. The entries behind the bad headers are well formed, so nothing else can
  // cause the error.
  struct Case {
    const char* what;
    Bytes bytes;
  };
  const Case cases[] = {
      {"empty file", {}},
      {"three bytes", {2, 0, 1}},
      {"value type 3", HandMadeFile(3, 1, 1)},
      {"value type 0", HandMadeFile(0, 0)},
      {"count 502", HandMadeFile(2, 502, 2)},
      {"count -1", HandMadeFile(2, -1, 2)},
      {"count 32767", HandMadeFile(2, 32767)},
  };
  for (const Case& c : cases) {
    CaptionTable table = Sample();
    const IoError error = CaptionFile::Parse(c.bytes.data(), c.bytes.size(), table);
    EXPECT_TRUE(error) << c.what;
    EXPECT_FALSE(error.description.empty()) << c.what;
    ExpectSameEntries(table, Sample());
  }
}

TEST(CaptionFileRead, CountOf501IsTheLargestAccepted) {
  Bytes bytes = HandMadeFile(2, 501, 501);
  CaptionTable table;
  EXPECT_FALSE(CaptionFile::Parse(bytes.data(), bytes.size(), table));
  EXPECT_EQ(table.Count(), 501);
  EXPECT_EQ(table.GetGeneCaption(1, 2, 500), "cap500");
}

TEST(CaptionFileRead, ShortFileKeepsTheWholeEntriesReadBeforeIt) {
  // Count 5, but the file ends inside entry 3's caption.
  Bytes bytes;
  Append(bytes, Le16(2));
  Append(bytes, Le16(5));
  for (int i = 0; i < 3; ++i) AppendEntry(bytes, 1, 2, i, "cap" + std::to_string(i), "n");
  Append(bytes, {1, 0, 2, 0, 3, 0, 10, 0, 'a', 'b'});

  CaptionTable table = Sample();
  const IoError error = CaptionFile::Parse(bytes.data(), bytes.size(), table);
  EXPECT_TRUE(error);
  EXPECT_NE(error.description.find("entry 3"), std::string::npos) << error.description;
  EXPECT_EQ(table.Count(), 3);  // the count is cut to what was read; no phantom entries
  EXPECT_EQ(table.GetGeneCaption(1, 2, 2), "cap2");
  EXPECT_EQ(table.GetGeneCaption(1, 2, 3), CaptionTable::NoCaption);
  EXPECT_EQ(table.GetGeneCaption(2, 1, 1), CaptionTable::NoCaption);  // the old table is gone
}

TEST(CaptionFileRead, EveryTruncationOfAValidFileFailsCleanly) {
  const Bytes bytes = CaptionFile::Serialise(Sample());
  const int sampleCount = Sample().Count();
  CaptionTable table;
  // Every cut inside the header and the entries in use, then cuts at every
  // offset within the empty entries (a stride prime to their 10 bytes).
  for (std::size_t size = 0; size < bytes.size(); size += size < 200 ? 1 : 7) {
    // Cuts after the last entry in use fail as well: all 501 entries must be present, even the
    // empty ones.
    EXPECT_TRUE(CaptionFile::Parse(bytes.data(), size, table)) << size;
    EXPECT_LE(table.Count(), sampleCount) << size;
  }
}

TEST(CaptionFileRead, RandomBytesNeverReadOutsideTheBuffer) {
  std::mt19937 random(20240611);
  for (int round = 0; round < 300; ++round) {
    Bytes bytes(random() % 6000);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
    if (bytes.size() >= 4 && round % 2 == 0) {  // often a plausible header, so the entries get read
      bytes[0] = 2;
      bytes[1] = 0;
      // Byte 2 stays random: with byte 3 at zero the count is 0 to 255, which is within capacity.
      bytes[3] = 0;
    }
    CaptionTable table;
    CaptionFile::Parse(bytes.data(), bytes.size(), table);
    EXPECT_GE(table.Count(), 0);
    EXPECT_LE(table.Count(), CaptionTable::Capacity);
  }
}

TEST(CaptionFileWrite, ATextTooLongForItsLengthNeverKeepsTheOthersFromBeingSaved) {
  TempDir dir;
  const fs::path path = dir.path / "long.gno";
  CaptionTable saved;
  saved.SetGeneCaption(1, 1, 1, "one");
  saved.SetGeneNotes(1, 1, 1, "notes saved before");
  saved.SetGeneCaption(2, 1, 1, "genus");
  ASSERT_FALSE(CaptionFile::Write(path, saved));

  // Starts as a copy of what is on disk, then gets two texts over the limit of 65535 bytes (65536
  // and 65544) and two that fit.
  CaptionTable table = saved;
  table.SetGeneNotes(1, 1, 1, std::string(CaptionFile::MaxTextLength + 1, 'n'));
  table.SetGeneCaption(2, 1, 1, "genus, renamed");
  table.SetGeneCaption(3, 3, 3, std::string(CaptionFile::MaxTextLength + 9, 'c'));
  table.SetGeneNotes(3, 3, 3, "new notes");
  // Serialise gives nothing at all for such a table, whereas Write still saves what fits and
  // returns an error that names each text left out.
  EXPECT_TRUE(CaptionFile::Serialise(table).empty());
  const IoError error = CaptionFile::Write(path, table);
  EXPECT_TRUE(error);
  EXPECT_NE(error.description.find("the notes of gene 1/1/1 (65536 bytes)"), std::string::npos) << error.description;
  EXPECT_NE(error.description.find("the caption of gene 3/3/3 (65544 bytes)"), std::string::npos)
      << error.description;

  // Each text that does not fit keeps what the file held for it; every other
  // text is saved.
  CaptionTable back;
  ASSERT_FALSE(CaptionFile::Read(path, back));
  ASSERT_EQ(back.Count(), 3);
  EXPECT_EQ(back.GetGeneCaption(1, 1, 1), "one");
  EXPECT_EQ(back.GetGeneNotes(1, 1, 1), "notes saved before");
  EXPECT_EQ(back.GetGeneCaption(2, 1, 1), "genus, renamed");
  // The earlier file had no gene 3/3/3, so there is no old caption to keep and it becomes empty.
  EXPECT_EQ(back.GetGeneCaption(3, 3, 3), "");
  EXPECT_EQ(back.GetGeneNotes(3, 3, 3), "new notes");
}

TEST(CaptionFileWrite, WritesAndReadsBackThroughTheDisk) {
  TempDir dir;
  const fs::path path = dir.path / "a.gno";
  ASSERT_FALSE(CaptionFile::Write(path, Sample()));
  // The notes length 10 in Sample is the byte 0x0A, which a text-mode stream would expand on
  // Windows and so change the size.
  EXPECT_EQ(fs::file_size(path), CaptionFile::Serialise(Sample()).size());
  CaptionTable back;
  ASSERT_FALSE(CaptionFile::Read(path, back));
  ExpectSameEntries(back, Sample());

  CaptionTable untouched = Sample();
  const IoError missing = CaptionFile::Read(dir.path / "missing.gno", untouched);
  EXPECT_TRUE(missing);
  EXPECT_EQ(untouched.Count(), Sample().Count());
}

// The file is read in blocks, straight into the table: whatever its size
// and wherever it ends, reading it from the disk gives what parsing the same
// bytes in memory gives.
TEST(CaptionFileRead, FromTheDiskAsFromMemory) {
  CaptionTable longest;
  for (int i = 0; i < CaptionTable::Capacity; ++i) {
    // Letters and lengths vary from entry to entry, 65533 to 65535 bytes for captions and 65531 to
    // 65535 for notes, so that a slip by a byte or a block shows in the comparison.
    const char fill = static_cast<char>('a' + i % 26);
    longest.SetGeneCaption(1, i % 7, i, std::string(CaptionFile::MaxTextLength - i % 3, fill));
    longest.SetGeneNotes(1, i % 7, i, std::string(CaptionFile::MaxTextLength - i % 5, static_cast<char>(fill + 1)));
  }
  const Bytes full = CaptionFile::Serialise(longest);
  Bytes trailing = full;
  trailing.insert(trailing.end(), 70000, 0xFF);
  struct Case {
    const char* what;
    Bytes bytes;
  };
  // Entry 0 takes 10 + 65535 + 65535 = 131080 bytes. The first seven entries are 17 bytes shorter
  // in total than seven times that, so entry 7 starts at 7 * 131080 - 13 and the deep cut falls
  // 100012 bytes into it, within its notes.
  const Case cases[] = {
      {"every text at the limit", full},
      {"bytes after the last entry", trailing},
      {"cut inside the first block", Bytes(full.begin(), full.begin() + 1000)},
      {"cut at a block's end", Bytes(full.begin(), full.begin() + 65536)},
      {"cut deep inside an entry", Bytes(full.begin(), full.begin() + 7 * 131080 + 99999)},
      {"cut one byte short", Bytes(full.begin(), full.end() - 1)},
      {"foreign header", HandMadeFile(3, 1, 1)},
      {"empty file", {}},
  };
  TempDir dir;
  for (const Case& c : cases) {
    const fs::path path = dir.path / "case.gno";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Read opens it.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(c.bytes.data()), static_cast<std::streamsize>(c.bytes.size()));
    // Both start out filled, so cases that must leave the table alone are compared as well.
    CaptionTable fromMemory = Sample();
    CaptionTable fromDisk = Sample();
    const IoError parsed = CaptionFile::Parse(c.bytes.data(), c.bytes.size(), fromMemory);
    const IoError read = CaptionFile::Read(path, fromDisk);
    EXPECT_EQ(static_cast<bool>(read), static_cast<bool>(parsed)) << c.what;
    EXPECT_EQ(read.description, parsed.description) << c.what;
    ExpectSameEntries(fromDisk, fromMemory);
  }
}

TEST(CaptionFileRead, AnythingButARegularFileIsRefused) {
  TempDir dir;
  CaptionTable table = Sample();
  EXPECT_TRUE(CaptionFile::Read(dir.path, table));
  ExpectSameEntries(table, Sample());
}

}  // namespace
}  // namespace tessaly
