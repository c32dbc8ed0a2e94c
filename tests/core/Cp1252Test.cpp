/*
 * Checks the two converters between Windows-1252 and UTF-8, by a round trip over the whole byte
 * range and by fixed samples with their exact bytes. Text that cannot be converted comes back as
 * an empty optional.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/Cp1252.h"

namespace tessaly {
namespace {

TEST(Cp1252, EveryByteHasACharacterAndBack) {
  // The byte values Windows-1252 leaves undefined, such as 0x81, must survive the trip too.
  for (int b = 0; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    const std::optional<std::string> back = Cp1252FromUtf8(Utf8FromCp1252(one));
    ASSERT_TRUE(back) << b;
    EXPECT_EQ(*back, one) << b;
  }
}

TEST(Cp1252, KnownCharacters) {
  EXPECT_EQ(Utf8FromCp1252("G\xE9n\xE9tique"), "G\xC3\xA9n\xC3\xA9tique");
  EXPECT_EQ(Utf8FromCp1252("\x80"), "\xE2\x82\xAC");  // euro sign
  EXPECT_EQ(Cp1252FromUtf8("\xE2\x82\xAC"), std::string("\x80"));
}

TEST(Cp1252, TextItCannotHoldIsRefused) {
  EXPECT_FALSE(Cp1252FromUtf8("\xE6\x97\xA5"));      // a character Windows-1252 lacks
  EXPECT_FALSE(Cp1252FromUtf8("\xC3"));              // cut short
  EXPECT_FALSE(Cp1252FromUtf8("\xF0\x9F\x98\x80"));  // four bytes
  EXPECT_FALSE(Cp1252FromUtf8("\xC3\x41"));          // not a continuation byte
}

}  // namespace
}  // namespace tessaly
