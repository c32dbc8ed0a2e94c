// tessaly-cli captions and names: JSON of caption files and name lists, and
// the refusal of damaged files.
#include <optional>

#include "CliFixture.h"
#include "JsonValue.h"

namespace tessaly::clitest {
namespace {

using CaptionsCommandTest = CliFixture;
using NamesCommandTest = CliFixture;

// The table's count is 3 but four entries are written, so the last must not be listed. The entry
// of type 0 with empty texts still counts as one in use. Type -1 and subtype 300 show that the
// numbers are read signed and wider than a byte. The caption with a zero inside is built with an
// explicit length, since a plain literal would end at that zero.
TEST_F(CaptionsCommandTest, ListsTheEntriesInUseInTableOrder) {
  const std::string notes = "{\\rtf1\\ansi caf\xE9\\par\r\n}";
  WriteBytes(dir / "g.gno", CaptionFileBytes(3, {
                                                   {2, 1, 1, "001 Header Gene", notes},
                                                   {0, 0, 5, "", ""},
                                                   {-1, 300, 255, std::string("a\0b", 3), ""},
                                                   {1, 1, 1, "beyond the count", "x"},
                                               }));
  const CliResult r = Run({"captions", Path("g.gno")});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const JsonValue json = ParseJson(r.out);
  EXPECT_EQ(json.at("count").get<long long>(), 3);
  const JsonValue& entries = json.at("entries");
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries.at(0).at("type").get<long long>(), 2);
  EXPECT_EQ(entries.at(0).at("subtype").get<long long>(), 1);
  EXPECT_EQ(entries.at(0).at("id").get<long long>(), 1);
  EXPECT_EQ(Bytes(entries.at(0).at("caption")), "001 Header Gene");
  EXPECT_EQ(Bytes(entries.at(0).at("notes")), notes);
  // The comparison above is by the original byte 0xE9; this one looks at the JSON text itself,
  // where é must stand as the two UTF-8 bytes C3 A9.
  EXPECT_NE(entries.at(0).at("notes").get<std::string>().find("\xC3\xA9"), std::string::npos);
  EXPECT_EQ(entries.at(1).at("id").get<long long>(), 5);
  EXPECT_EQ(Bytes(entries.at(1).at("caption")), "");
  EXPECT_EQ(entries.at(2).at("type").get<long long>(), -1);
  EXPECT_EQ(entries.at(2).at("subtype").get<long long>(), 300);
  EXPECT_EQ(Bytes(entries.at(2).at("caption")), std::string("a\0b", 3));
}

TEST_F(CaptionsCommandTest, EmptyTableGivesNoEntries) {
  WriteBytes(dir / "g.gno", CaptionFileBytes(0, {}));
  const CliResult r = Run({"captions", Path("g.gno")});
  ASSERT_EQ(r.status, 0);
  const JsonValue json = ParseJson(r.out);
  EXPECT_EQ(json.at("count").get<long long>(), 0);
  EXPECT_TRUE(json.at("entries").empty());
}

TEST_F(CaptionsCommandTest, DamagedOrMissingFilesFail) {
  ByteVector wrongType = CaptionFileBytes(1, {{2, 1, 1, "x", ""}});
  // The file starts with two 16-bit numbers, low byte first: the value type in bytes 0 and 1, the
  // count in bytes 2 and 3. 0x01F6 is 502, one more than the table may hold.
  wrongType[0] = 3;
  ByteVector countTooLarge = CaptionFileBytes(0, {});
  countTooLarge[2] = 0xF6;  // 502
  countTooLarge[3] = 0x01;
  ByteVector cutInEntry = CaptionFileBytes(2, {{2, 1, 1, "first", ""}, {2, 1, 2, "second", ""}});
  // Keeps the 4 bytes of the header, the 10 fixed bytes and 5 letters of the entry "first", and 4
  // bytes of the second entry, 23 in all.
  cutInEntry.resize(4 + 10 + 5 + 4);
  ByteVector longerThanFile = CaptionFileBytes(1, {{2, 1, 1, "x", ""}});
  longerThanFile[10] = 0xFF;  // caption length 255 with one byte left
  struct Case {
    const char* name;
    // nullopt means that no file is written at all, while an empty vector writes a file of zero
    // bytes.
    std::optional<ByteVector> bytes;
  };
  const Case cases[] = {
      {"missing", std::nullopt},         {"empty", ByteVector{}},
      {"wrong value type", wrongType},   {"count above 501", countTooLarge},
      {"cut inside an entry", cutInEntry}, {"caption longer than the file", longerThanFile},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the previous case's file, so that "missing" holds wherever it stands in the list;
    // removing a file that is not there is no error.
    fs::remove(dir / "c.gno");
    if (c.bytes) WriteBytes(dir / "c.gno", *c.bytes);
    const CliResult r = Run({"captions", Path("c.gno")});
    EXPECT_EQ(r.status, 2);
    // Nothing may be printed before the damage is found, not even the entries that were still
    // readable.
    EXPECT_EQ(r.out, "");
    // rfind with position 0 tests only the start of the message, so the error number after it is
    // left open.
    EXPECT_EQ(r.err.rfind("Error reading caption file '" + Path("c.gno") + "'\nDescription: Error ID ", 0), 0u)
        << r.err;
  }
}

// The first text of a slot decides whether it is free: "5 apples" and "&H10" start with a positive
// number and are, while "-3 lemons", plain names, the empty text and a lone zero byte are not. The
// second text has no say, as slot 3 with "stored energy" and slot 1 with "free by number" show.
TEST_F(NamesCommandTest, ListsBothColumnsAndWhichSlotsAreFree) {
  const std::vector<std::string> first = {"<none>", "5 apples", "-3 lemons", "Glyc\xE9gen", "", "&H10", std::string("\0", 1)};
  const std::vector<std::string> second = {"", "free by number", "", "stored energy", "", "", "last"};
  WriteBytes(dir / "list.txt", NameListBytes(first, second));
  const CliResult r = Run({"names", Path("list.txt"), "--entries", "7"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const JsonValue json = ParseJson(r.out);
  const JsonValue& entries = json.at("entries");
  // Must hold before the loop below, which indexes `free`, `first` and `second` by the entry's
  // number.
  ASSERT_EQ(entries.size(), 7u);
  const bool free[] = {false, true, false, false, false, true, false};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(entries.at(i).at("index").get<long long>(), static_cast<long long>(i));
    EXPECT_EQ(Bytes(entries.at(i).at("first")), first[i]);
    EXPECT_EQ(Bytes(entries.at(i).at("second")), second[i]);
    EXPECT_EQ(entries.at(i).at("free").get<bool>(), free[i]);
  }
  // "Glyc" takes four bytes, so the é starts at 4 and fills two.
  EXPECT_EQ(entries.at(3).at("first").get<std::string>().substr(4, 2), "\xC3\xA9");
}

TEST_F(NamesCommandTest, ArgumentsMayComeInEitherOrder) {
  WriteBytes(dir / "list.txt", NameListBytes({"1"}, {"one"}));
  const CliResult r = Run({"names", "--entries", "1", Path("list.txt")});
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(Bytes(ParseJson(r.out).at("entries").at(0).at("second")), "one");
}

// An entry is a 16-bit length followed by its characters, so "d" takes three bytes and cutting
// three drops exactly the last entry. In the fourth case the length says 5 with only two
// characters after it; in the last, a single byte is half a length.
TEST_F(NamesCommandTest, ShortOrMissingFilesFail) {
  const ByteVector complete = NameListBytes({"a", "b"}, {"c", "d"});
  struct Case {
    const char* name;
    std::optional<ByteVector> bytes;
  };
  const Case cases[] = {
      {"missing", std::nullopt},
      {"empty", ByteVector{}},
      {"second column short by one entry", ByteVector(complete.begin(), complete.end() - 3)},
      {"length runs past the end", ByteVector{0x05, 0x00, 'a', 'b'}},
      {"odd byte at the end", ByteVector(complete.begin(), complete.begin() + 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(dir / "list.txt");
    if (c.bytes) WriteBytes(dir / "list.txt", *c.bytes);
    // Asks for as many entries as the complete list has, so the failures come from the files and
    // not from the argument.
    const CliResult r = Run({"names", Path("list.txt"), "--entries", "2"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("Error reading name list '" + Path("list.txt") + "'\nDescription: Error ID ", 0), 0u)
        << r.err;
  }
}

}  // namespace
}  // namespace tessaly::clitest
