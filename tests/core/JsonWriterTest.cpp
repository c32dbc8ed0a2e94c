/*
 * Checks the text JsonWriter puts out, string literals and nesting alike. AppendString takes each
 * byte as the character of that number and writes it in UTF-8 or as an escape, so input that is
 * already UTF-8 is encoded a second time. The other test makes nested calls in order and compares
 * the finished text.
 */
#include <gtest/gtest.h>

#include <string>

#include "genome/JsonWriter.h"

namespace tessaly {
namespace {

std::string Literal(const std::string& bytes) {
  std::string out;
  JsonWriter::AppendString(out, bytes);
  return out;
}

TEST(JsonWriter, EachByteIsTheCharacterWithItsNumber) {
  struct Case {
    std::string bytes;
    std::string literal;
  };
  const Case cases[] = {
      {"plain text", "\"plain text\""},
      {"say \"hi\" \\ now", R"("say \"hi\" \\ now")"},
      {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
      {std::string("a\0b", 3), R"("a\u0000b")"},
      {"\x01\x1F", R"("\u0001\u001f")"},
      {"/", "\"/\""},
      {"\x7F", R"("\u007f")"},
      {"\x80\x9F", R"("\u0080\u009f")"},
      {"\xA0\xE9\xFF", "\"\xC2\xA0\xC3\xA9\xC3\xBF\""},
      {"\xC2\x80", "\"\xC3\x82\\u0080\""},
      {"", "\"\""},
  };
  for (const Case& c : cases) EXPECT_EQ(Literal(c.bytes), c.literal) << c.literal;
}

TEST(JsonWriter, MembersKeepTheirOrderInACompactText) {
  JsonWriter json;
  json.BeginObject();
  json.Field("zeta", -3);
  json.Field("alpha", "\xE9");
  json.Key("list");
  json.BeginArray();
  json.Number(1);
  json.Bool(true);
  json.Null();
  json.BeginObject();
  json.EndObject();
  json.BeginArray();
  json.EndArray();
  json.BeginObject();
  json.Key("inner");
  json.Bool(false);
  json.EndObject();
  json.EndArray();
  // Beyond 32 bits, so the number must pass through as a long long.
  json.Field("last", 9000000000LL);
  // The text stays empty until the outermost object is closed, and then ends in a newline.
  EXPECT_EQ(json.Text(), "");
  json.EndObject();
  EXPECT_EQ(json.Text(), "{\"zeta\":-3,\"alpha\":\"\xC3\xA9\",\"list\":[1,true,null,{},[],{\"inner\":false}],"
                         "\"last\":9000000000}\n");
}

}  // namespace
}  // namespace tessaly
