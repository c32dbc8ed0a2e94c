/*
 * Checks the routines that store two columns of names as length-prefixed byte strings and that
 * read a number out of a name. The format tests go through SerialiseNameList and ParseNameList in
 * memory, then through files in a scratch directory, so a change to the layout must be made on
 * both sides. The data holds no entry count; the reader passes the number of entries per column.
 * Failures come back as an error value beside the entries read so far. The last tests cover how
 * copies of a damaged list are named.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "app/DamagedFile.h"
#include "names/NameListFile.h"
#include "support/ScratchFiles.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::DirectoryEntries;
using testing::ScratchDirectory;
using testing::WriteBytes;

TEST(ReadNameAsNumber, ReadsTheLeadingNumberOfAName) {
  struct Case {
    const char* name;
    double expected;
  };
  // The longest leading piece that forms a number is read once blanks are gone, so "1 . 5" is read
  // as "1.5". The letter d works as an exponent letter like e: "1d2" is 100. After &H or &O the
  // digits are in base 16 or 8, so "&H1F" is 1 * 16 + 15 = 31, while "&o78" stops at the 8 and
  // gives 7.
  const Case cases[] = {
      {"5 apples", 5},
      {"-3 x", -3},
      {"<none>", 0},
      {"", 0},
      {"Glucose", 0},
      {"12abc", 12},
      {"255", 255},
      // Blanks, tabs and line feeds are dropped wherever they stand.
      {" \t\n42", 42},
      {"1 2", 12},
      {"- 5", -5},
      {"1 . 5", 1.5},
      // A carriage return is not among them: it stops the number.
      {"\r42", 0},
      {"4\r2", 4},
      {"+7", 7},
      {"--5", 0},
      {"-", 0},
      {".", 0},
      {".5", 0.5},
      {"5.", 5},
      {"3,5", 3},
      {"1.5e2", 150},
      {"2E+3x", 2000},
      {"25e-1", 2.5},
      {"1d2", 100},
      // An exponent letter without digits is not part of the number.
      {"1.5e", 1.5},
      {"7e+", 7},
      {"5eggs", 5},
      {"0e999", 0},
      {"&H1F", 31},
      {"&hff", 255},
      {"&O17", 15},
      {"&o78", 7},
      {"&H", 0},
      {"&Hz", 0},
      {"&X1", 0},
      {"&", 0},
      {"1e-400", 0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(ReadNameAsNumber(c.name), c.expected) << '"' << c.name << '"';
  }
}

// Overflow gives an infinity with the sign of the name, underflow gives 0. The last exponent has
// twenty digits, more than a 64-bit integer holds, so gathering it in an integer without a bound
// would lose the right result.
TEST(ReadNameAsNumber, NumbersBeyondDoubleRangeKeepTheirSign) {
  EXPECT_TRUE(std::isinf(ReadNameAsNumber("1e400")));
  EXPECT_GT(ReadNameAsNumber("1e400"), 0);
  EXPECT_LT(ReadNameAsNumber("-1e400"), 0);
  EXPECT_TRUE(std::isinf(ReadNameAsNumber("1" + std::string(400, '0') + " big")));
  EXPECT_EQ(ReadNameAsNumber("0." + std::string(400, '0') + "1"), 0.0);
  EXPECT_EQ(ReadNameAsNumber("0.5e-99999999999999999999"), 0.0);
}

// The comparison is strictly above zero, so 0.5 counts as free and 1e-400 does not, since it has
// already underflowed to 0 when it is compared.
TEST(IsFreeChemicalSlot, FreeOnlyWhenTheNameReadsAboveZero) {
  struct Case {
    const char* name;
    bool free;
  };
  const Case cases[] = {
      {"1", true},     {"255", true}, {"5 apples", true}, {"0.5", true},    {"&H10", true},
      {"0", false},    {"<none>", false}, {"-3 x", false}, {"Glucose", false}, {"", false},
      {"1e-400", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsFreeChemicalSlot(c.name), c.free) << '"' << c.name << '"';
}

// A text is stored as a two-byte length, low byte first, then its bytes with no terminator; an
// empty one still takes its two length bytes. The 258-byte text fills both: 258 = 1 * 256 + 2,
// written as 2, 1.
TEST(SerialiseNameList, WritesFirstColumnThenSecondWithLittleEndianLengths) {
  const Bytes bytes = SerialiseNameList({"ab", ""}, {"c", std::string(258, 'x')});
  Bytes expected = {2, 0, 'a', 'b', 0, 0, 1, 0, 'c', 2, 1};
  expected.insert(expected.end(), 258, 'x');
  EXPECT_EQ(bytes, expected);
}

TEST(ParseNameList, RoundTripsEveryByteValue) {
  std::string allBytes;
  for (int b = 0; b < 256; ++b) allBytes.push_back(static_cast<char>(b));
  // The explicit length 3 keeps the zero byte inside "a\0b"; built from the literal alone, the
  // string would end after the a.
  const std::vector<std::string> first = {"<none>", std::string("a\0b", 3), "", allBytes};
  const std::vector<std::string> second = {"", "\xE9t\xE9", std::string(300, 'q'), "last"};
  const Bytes bytes = SerialiseNameList(first, second);
  const NameListContents parsed = ParseNameList(bytes.data(), bytes.size(), 4);
  EXPECT_FALSE(parsed.error);
  EXPECT_EQ(parsed.first, first);
  EXPECT_EQ(parsed.second, second);
}

TEST(ParseNameList, IgnoresBytesAfterTheLastEntry) {
  Bytes bytes = SerialiseNameList({"a", "b"}, {"c", "d"});
  bytes.insert(bytes.end(), {9, 9, 9});
  const NameListContents parsed = ParseNameList(bytes.data(), bytes.size(), 2);
  EXPECT_FALSE(parsed.error);
  EXPECT_EQ(parsed.second, (std::vector<std::string>{"c", "d"}));
}

// Cutting a file anywhere keeps exactly the entries that were complete and
// reports the short read.
TEST(ParseNameList, ShortInputKeepsTheCompleteEntriesAndReportsOnce) {
  const std::vector<std::string> first = {"one", "", "three"};
  const std::vector<std::string> second = {"x", "yy", "zzz"};
  const Bytes bytes = SerialiseNameList(first, second);
  std::vector<std::size_t> entryEnds;  // offset just past each entry
  std::size_t offset = 0;
  // Walks the columns in the order they are serialised. With two length bytes per entry the ends
  // come out as 5, 7, 14, 17, 21 and 26.
  for (const auto* column : {&first, &second}) {
    for (const std::string& text : *column) {
      offset += 2 + text.size();
      entryEnds.push_back(offset);
    }
  }
  ASSERT_EQ(offset, bytes.size());

  // The full size is left out of the loop, so each prefix lacks at least part of the last entry
  // and the error must be set.
  for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
    const Bytes prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
    const NameListContents parsed = ParseNameList(prefix.data(), prefix.size(), 3);
    std::size_t complete = 0;
    while (complete < entryEnds.size() && entryEnds[complete] <= cut) ++complete;
    ASSERT_TRUE(parsed.error) << "cut at " << cut;
    EXPECT_EQ(parsed.error.description, "Input past end of file");
    ASSERT_EQ(parsed.first.size() + parsed.second.size(), complete) << "cut at " << cut;
    for (std::size_t i = 0; i < parsed.first.size(); ++i) EXPECT_EQ(parsed.first[i], first[i]);
    for (std::size_t i = 0; i < parsed.second.size(); ++i) EXPECT_EQ(parsed.second[i], second[i]);
  }
}

TEST(ParseNameList, LengthPastTheEndIsDamageNotARead) {
  // The second entry claims 0xFFFF bytes but only two follow.
  const Bytes bytes = {1, 0, 'a', 0xFF, 0xFF, 'b', 'c'};
  // The claimed 65535 must be compared with the two bytes left before a string is built. The
  // failing entry belongs to the first column, so the second stays empty.
  const NameListContents parsed = ParseNameList(bytes.data(), bytes.size(), 2);
  EXPECT_TRUE(parsed.error);
  EXPECT_EQ(parsed.first, (std::vector<std::string>{"a"}));
  EXPECT_TRUE(parsed.second.empty());
}

TEST(ParseNameList, RandomInputNeverReadsOutOfBounds) {
  std::mt19937 generator(20240611);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> shortText(0, 5);
  for (int round = 0; round < 3000; ++round) {
    // A well-formed list with one byte changed and cut at a random point,
    // or plain noise.
    Bytes bytes;
    if (round % 2 == 0) {
      std::vector<std::string> columns[2];
      for (auto& column : columns) {
        for (int i = 0; i < 3; ++i) column.push_back(std::string(static_cast<std::size_t>(shortText(generator)), 'n'));
      }
      bytes = SerialiseNameList(columns[0], columns[1]);
      // Six entries take at least 12 bytes even when all are empty, so the modulus is not zero.
      // The changed byte may hit a length as well as a letter, which shifts where later entries
      // seem to begin.
      bytes[static_cast<std::size_t>(byte(generator)) % bytes.size()] = static_cast<std::uint8_t>(byte(generator));
      bytes.resize(static_cast<std::size_t>(byte(generator)) % (bytes.size() + 1));
    } else {
      bytes.resize(static_cast<std::size_t>(byte(generator)) % 64);
      for (auto& b : bytes) b = static_cast<std::uint8_t>(byte(generator));
    }
    const NameListContents parsed = ParseNameList(bytes.data(), bytes.size(), 3);
    std::size_t consumed = 0;
    for (const auto* column : {&parsed.first, &parsed.second}) {
      for (const std::string& text : *column) consumed += 2 + text.size();
    }
    EXPECT_LE(consumed, bytes.size());
    EXPECT_LE(parsed.first.size(), 3u);
    // Columns fill in order, so an entry in the second implies a full first, and a second column
    // short of 3 entries is exactly the case that reports an error.
    EXPECT_TRUE(parsed.second.empty() || parsed.first.size() == 3u);
    EXPECT_EQ(static_cast<bool>(parsed.error), parsed.second.size() < 3u);
  }
  const NameListContents none = ParseNameList(nullptr, 0, 3);
  EXPECT_TRUE(none.error);
  EXPECT_TRUE(none.first.empty());
}

TEST(NameListFileIo, WriteThenReadRoundTrips) {
  ScratchDirectory dir;
  const fs::path path = dir.path() / "list.txt";
  ASSERT_FALSE(WriteNameListFile(path, {"a", "b"}, {"", "d"}));
  EXPECT_EQ(ReadBytes(path), SerialiseNameList({"a", "b"}, {"", "d"}));
  const NameListContents read = ReadNameListFile(path, 2);
  EXPECT_FALSE(read.error);
  EXPECT_EQ(read.first, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(read.second, (std::vector<std::string>{"", "d"}));
}

TEST(NameListFileIo, MissingFileReportsTheSystemError) {
  ScratchDirectory dir;
  const NameListContents read = ReadNameListFile(dir.path() / "absent.txt", 2);
  EXPECT_TRUE(read.error);
  EXPECT_NE(read.error.number, 62);
  EXPECT_FALSE(read.error.description.empty());
  EXPECT_TRUE(read.first.empty());
}

TEST(NameListFileIo, OverlongTextIsRefusedAndTheOldFileKept) {
  ScratchDirectory dir;
  const fs::path path = dir.path() / "list.txt";
  const Bytes old = SerialiseNameList({"old"}, {"kept"});
  WriteBytes(path, old);
  // The refusal must leave the existing file as it was, so the length has to be checked before old
  // bytes are lost. The limit comes from the two-byte length, whose largest value is 65535.
  const IoError error = WriteNameListFile(path, {"new"}, {std::string(MaxListStringLength + 1, 'x')});
  EXPECT_TRUE(error);
  EXPECT_NE(error.description.find("65535"), std::string::npos);
  EXPECT_EQ(ReadBytes(path), old);

  // The longest text that fits is written whole.
  EXPECT_FALSE(WriteNameListFile(path, {"new"}, {std::string(MaxListStringLength, 'x')}));
  const NameListContents read = ReadNameListFile(path, 1);
  EXPECT_FALSE(read.error);
  ASSERT_EQ(read.second.size(), 1u);
  EXPECT_EQ(read.second[0].size(), MaxListStringLength);
}

TEST(NameListWritePath, ReplacesAFileOfAnotherCaseInsteadOfAddingOne) {
  ScratchDirectory dir;
  // The third argument supplies the spelling while no file matches. Once CHEMICALS.TXT exists its
  // own spelling wins, so a case-sensitive file system does not end up with two lists.
  EXPECT_EQ(NameListWritePath(dir.path(), "chemicals.txt", "Chemicals.txt"), dir.path() / "Chemicals.txt");
  WriteBytes(dir.path() / "CHEMICALS.TXT", {});
  EXPECT_EQ(NameListWritePath(dir.path(), "chemicals.txt", "Chemicals.txt"), dir.path() / "CHEMICALS.TXT");
}

// --- A damaged list file ------------------------------------------------------

// What the chemical and pose lists do with a damaged file is tested over
// both in ChemicalAndPoseListTest.

TEST(DamagedListFile, AnEarlierCopyIsNeverReplaced) {
  ScratchDirectory dir;
  const fs::path path = dir.path() / "chemicals.txt";
  // The += appends to a temporary copy, so path itself stays as it is. The first copy carries no
  // number and the next one is 2.
  EXPECT_EQ(DamagedCopyPath(path), fs::path(path) += ".damaged");
  WriteBytes(fs::path(path) += ".damaged", {1});
  EXPECT_EQ(DamagedCopyPath(path), fs::path(path) += ".damaged2");
  WriteBytes(fs::path(path) += ".damaged2", {2});
  EXPECT_EQ(DamagedCopyPath(path), fs::path(path) += ".damaged3");
}

TEST(DamagedListFile, WithEveryCopyNameTakenNothingIsCopied) {
  ScratchDirectory dir;
  const fs::path path = dir.path() / "chemicals.txt";
  WriteBytes(path, {7, 7});
  const auto copyName = [&](int number) {
    return fs::path(path) += number == 1 ? std::string(".damaged") : ".damaged" + std::to_string(number);
  };
  // The byte written is the number modulo 256, so copy 1000 holds 1000 - 3 * 256 = 232, which
  // shows later that it was not overwritten.
  for (int number = 1; number <= 1000; ++number) WriteBytes(copyName(number), {static_cast<std::uint8_t>(number)});

  EXPECT_EQ(DamagedCopyPath(path), fs::path());
  const KeptCopy kept = KeepDamagedCopy(path);
  EXPECT_TRUE(kept.error);
  EXPECT_EQ(kept.copy, fs::path());
  EXPECT_EQ(kept.error.description,
            "every name for a copy, from chemicals.txt.damaged to chemicals.txt.damaged1000, is taken; "
            "move some of those copies away");
  EXPECT_EQ(ReadBytes(copyName(1000)), (Bytes{static_cast<std::uint8_t>(1000 & 0xFF)}));
  EXPECT_EQ(DirectoryEntries(dir.path()).size(), 1001u);

  // A name given up again is taken.
  fs::remove(copyName(500));
  const KeptCopy again = KeepDamagedCopy(path);
  EXPECT_FALSE(again.error);
  // The gap at 500 is found although higher numbers are taken, so the search must test the names
  // instead of counting on from the highest copy.
  EXPECT_EQ(again.copy, copyName(500));
  EXPECT_EQ(ReadBytes(copyName(500)), (Bytes{7, 7}));
}

}  // namespace
}  // namespace tessaly
