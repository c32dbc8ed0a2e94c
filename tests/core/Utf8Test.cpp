/*
 * Checks the capitalisation of UTF-8 text against a table of rows, and the encoder against the
 * decoder for four characters. Each row runs as a test of its own, so one failing text does not
 * hide the others.
 */
#include "app/Utf8.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace tessaly {
namespace {

struct Capitals {
  const char* what;
  std::string text;
  std::string capitals;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Capitals; without it a row would be printed as raw bytes.
void PrintTo(const Capitals& row, std::ostream* out) { *out << row.what; }

class Utf8CapitalsTest : public ::testing::TestWithParam<Capitals> {};

TEST_P(Utf8CapitalsTest, SmallLettersBecomeTheirCapitals) {
  EXPECT_EQ(Utf8Capitals(GetParam().text), GetParam().capitals) << GetParam().what;
}

// The malformed row's expected text is split into two literals because a hex escape takes in every
// hex digit after it: unsplit, the A would join the E9.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8CapitalsTest,
    ::testing::Values(
        Capitals{"ASCII", "c:\\genomes\\a-z 09.gen", "C:\\GENOMES\\A-Z 09.GEN"},
        Capitals{"Latin-1: \xC3\xA0\xC3\xA9\xC3\xBE\xC3\xBF, the sign \xC3\xB7 stays", "\xC3\xA0\xC3\xA9\xC3\xBE\xC3\xBF\xC3\xB7",
                 "\xC3\x80\xC3\x89\xC3\x9E\xC5\xB8\xC3\xB7"},
        Capitals{"Windows-1252 beyond Latin-1: \xC5\x93\xC5\xA1\xC5\xBE", "\xC5\x93\xC5\xA1\xC5\xBE",
                 "\xC5\x92\xC5\xA0\xC5\xBD"},
        Capitals{"Greek \xCE\xB1\xCF\x89\xCE\xAC", "\xCE\xB1\xCF\x89\xCE\xAC", "\xCE\x91\xCE\xA9\xCE\x86"},
        Capitals{"Cyrillic \xD0\xB6\xD1\x91", "\xD0\xB6\xD1\x91", "\xD0\x96\xD0\x81"},
        Capitals{"capitals and letters without case stay", "\xC3\x89\xD0\x96\xE6\x97\xA5\xF0\x9F\x98\x80",
                 "\xC3\x89\xD0\x96\xE6\x97\xA5\xF0\x9F\x98\x80"},
        // No capital of one character, or one that is not this letter's pair.
        Capitals{"\xC3\x9F, dotless \xC4\xB1, long \xC5\xBF, micro \xC2\xB5", "\xC3\x9F\xC4\xB1\xC5\xBF\xC2\xB5",
                 "\xC3\x9F\xC4\xB1\xC5\xBF\xC2\xB5"},
        // Bytes that are no character: Windows-1252 "\xE9", a cut sequence,
        // an overlong "a".
        Capitals{"malformed", "\xE9\x61\xC3", "\xE9" "A\xC3"}, Capitals{"overlong", "\xC1\xA1", "\xC1\xA1"}));

TEST(Utf8Test, CharactersOfEveryLengthGoAndComeBack) {
  // One character for each encoded length: U+0041 takes 1 byte, U+00E9 2, U+20AC 3 and U+1F600 4.
  for (const char32_t code : {U'A', U'\u00E9', U'\u20AC', U'\U0001F600'}) {
    std::string text;
    AppendUtf8(text, code);
    const auto read = Utf8CharAt(text, 0);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->first, code);
    EXPECT_EQ(read->second, text.size());
  }
}

}  // namespace
}  // namespace tessaly
