/*
 * Turns a complete JSON text into a tree of JsonValue nodes that tests can index by key or
 * position. JsonReader::Parse is the way in: it runs a recursive descent in which Value picks a
 * branch by the next character and calls itself for nested objects and arrays. All steps share one
 * cursor, pos_, that moves only forward. Malformed input ends in an exception, so a caller gets
 * the whole tree or none of it.
 */
#pragma once

// A small strict JSON reader for checking the tool's output: objects keep
// their member order, strings are decoded to Unicode code points.

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tessaly::clitest {

// A node of the tree. kind says which of the other fields was filled; the rest keep their
// defaults, so a default-made node is null. Reading a field of the wrong kind gives that default,
// not an error: check kind where the difference matters.
struct JsonValue {
  enum class Kind { Null, Bool, Number, String, Array, Object };
  Kind kind = Kind::Null;
  bool boolean = false;
  double number = 0;
  std::u32string text;
  std::vector<JsonValue> items;
  // A vector, not a map, so that tests can check the order. A repeated key is kept as well, and
  // lookup returns the first one.
  std::vector<std::pair<std::string, JsonValue>> members;  // keys are ASCII here

  bool Has(const std::string& key) const {
    for (const auto& m : members) {
      if (m.first == key) return true;
    }
    return false;
  }
  // Throws for an absent key, and so for a node that is no object, since its members are empty.
  const JsonValue& operator[](const std::string& key) const {
    for (const auto& m : members) {
      if (m.first == key) return m.second;
    }
    throw std::runtime_error("no member " + key);
  }
  // at() checks the range, so an index past the end throws std::out_of_range.
  const JsonValue& operator[](std::size_t index) const { return items.at(index); }
  // Cuts towards zero (2.9 gives 2, -2.9 gives -2). A node that is not a number gives 0.
  long long Int() const { return static_cast<long long>(number); }
  // The string as bytes, when every code point is below 256.
  std::string Bytes() const {
    // Each code point becomes one byte, not its UTF-8 form: U+00E9 gives the single byte E9.
    std::string out;
    for (char32_t c : text) {
      if (c > 0xFF) throw std::runtime_error("code point above U+00FF");
      out.push_back(static_cast<char>(c));
    }
    return out;
  }
};

class JsonReader {
 public:
  static JsonValue Parse(const std::string& text) {
    JsonReader reader(text);
    JsonValue value = reader.Value();
    // Only white space may follow the value: in "1 2" the number ends at 1, the space is skipped,
    // and the reader fails at position 2.
    reader.SkipSpace();
    if (reader.pos_ != text.size()) reader.Fail("trailing characters");
    return value;
  }

 private:
  explicit JsonReader(const std::string& text) : s_(text) {}

  // Reports where the cursor stands, which can be one past the offending byte, because String and
  // Hex4 advance before they check.
  [[noreturn]] void Fail(const std::string& why) const {
    throw std::runtime_error("bad JSON at " + std::to_string(pos_) + ": " + why);
  }
  void SkipSpace() {
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\n' || s_[pos_] == '\r' || s_[pos_] == '\t')) ++pos_;
  }
  // Skips white space, then returns the next character without taking it. Running out of input
  // fails here, so callers can use the result without a check of their own.
  char Peek() {
    SkipSpace();
    if (pos_ >= s_.size()) Fail("unexpected end");
    return s_[pos_];
  }
  void Expect(char c) {
    if (Peek() != c) Fail(std::string("expected ") + c);
    ++pos_;
  }
  // Moves the cursor only on a full match, so a failed try leaves the next one at the same place.
  // Near the end compare sees fewer characters and simply reports a difference.
  bool Literal(const char* word) {
    const std::string w(word);
    if (s_.compare(pos_, w.size(), w) == 0) {
      pos_ += w.size();
      return true;
    }
    return false;
  }

  // Peek has already moved the cursor past white space, so Literal and Number below start right on
  // the value.
  JsonValue Value() {
    JsonValue v;
    const char c = Peek();
    if (c == '{') {
      v.kind = JsonValue::Kind::Object;
      ++pos_;
      if (Peek() == '}') {
        ++pos_;
        return v;
      }
      for (;;) {
        if (Peek() != '"') Fail("expected key");
        const std::u32string key = String();
        std::string ascii;
        for (char32_t k : key) ascii.push_back(static_cast<char>(k));
        Expect(':');
        v.members.emplace_back(ascii, Value());
        if (Peek() == ',') {
          // After a comma the loop demands another key, so a trailing comma as in {"a":1,} fails
          // at the brace.
          ++pos_;
          continue;
        }
        Expect('}');
        return v;
      }
    }
    if (c == '[') {
      v.kind = JsonValue::Kind::Array;
      ++pos_;
      if (Peek() == ']') {
        ++pos_;
        return v;
      }
      for (;;) {
        v.items.push_back(Value());
        if (Peek() == ',') {
          ++pos_;
          continue;
        }
        Expect(']');
        return v;
      }
    }
    if (c == '"') {
      v.kind = JsonValue::Kind::String;
      v.text = String();
      return v;
    }
    if (Literal("true")) {
      v.kind = JsonValue::Kind::Bool;
      v.boolean = true;
      return v;
    }
    if (Literal("false")) {
      v.kind = JsonValue::Kind::Bool;
      return v;
    }
    // Nothing to set: the default kind is already Null.
    if (Literal("null")) return v;
    return Number();
  }

  JsonValue Number() {
    const std::size_t start = pos_;
    if (pos_ < s_.size() && s_[pos_] == '-') ++pos_;
    while (pos_ < s_.size() && ((s_[pos_] >= '0' && s_[pos_] <= '9') || s_[pos_] == '.' || s_[pos_] == 'e' ||
                                s_[pos_] == 'E' || s_[pos_] == '+' || s_[pos_] == '-')) {
      ++pos_;
    }
    // No character was taken, so no value starts here. The trailing comma of [1,] ends up in this
    // check, with the cursor on the bracket.
    if (pos_ == start) Fail("expected a value");
    JsonValue v;
    v.kind = JsonValue::Kind::Number;
    v.number = std::stod(s_.substr(start, pos_ - start));
    return v;
  }

  // Called with the cursor just past the u. Each digit shifts the earlier ones up by four bits:
  // 00e9 goes 0, 0, 0xE, 0xE9.
  unsigned Hex4() {
    if (pos_ + 4 > s_.size()) Fail("short \\u escape");
    unsigned value = 0;
    for (int i = 0; i < 4; ++i) {
      const char h = s_[pos_++];
      value <<= 4;
      if (h >= '0' && h <= '9') value |= static_cast<unsigned>(h - '0');
      else if (h >= 'a' && h <= 'f') value |= static_cast<unsigned>(h - 'a' + 10);
      else if (h >= 'A' && h <= 'F') value |= static_cast<unsigned>(h - 'A' + 10);
      else Fail("bad hex digit");
    }
    return value;
  }

  std::u32string String() {
    // White space is skipped only before the opening quote; from here on bytes are taken straight
    // from s_, so spaces inside the string are kept.
    Expect('"');
    std::u32string out;
    for (;;) {
      if (pos_ >= s_.size()) Fail("unterminated string");
      // Unsigned, because with a signed char every byte from 0x80 up would be negative and would
      // be refused as a control character below.
      const auto b = static_cast<unsigned char>(s_[pos_++]);
      if (b == '"') return out;
      if (b < 0x20) Fail("raw control character in string");
      if (b == '\\') {
        if (pos_ >= s_.size()) Fail("short escape");
        const char e = s_[pos_++];
        switch (e) {
          case '"': out.push_back('"'); break;
          case '\\': out.push_back('\\'); break;
          case '/': out.push_back('/'); break;
          case 'b': out.push_back('\b'); break;
          case 'f': out.push_back('\f'); break;
          case 'n': out.push_back('\n'); break;
          case 'r': out.push_back('\r'); break;
          case 't': out.push_back('\t'); break;
          case 'u': out.push_back(static_cast<char32_t>(Hex4())); break;
          default: Fail("unknown escape");
        }
        continue;
      }
      if (b < 0x80) {
        out.push_back(b);
        continue;
      }
      // UTF-8 sequence; the tool only needs two-byte ones, but accept all.
      int extra = 0;
      char32_t c = 0;
      // The lead byte gives the sequence length and the top bits. For C3 A9, extra is 1 and c
      // starts as 3; the loop then makes (3 << 6) | 0x29 = 0xE9. A stray continuation byte such as
      // A9 matches none of the patterns.
      if ((b & 0xE0) == 0xC0) { extra = 1; c = b & 0x1F; }
      else if ((b & 0xF0) == 0xE0) { extra = 2; c = b & 0x0F; }
      else if ((b & 0xF8) == 0xF0) { extra = 3; c = b & 0x07; }
      else Fail("invalid UTF-8 lead byte");
      for (int i = 0; i < extra; ++i) {
        if (pos_ >= s_.size()) Fail("short UTF-8 sequence");
        const auto cont = static_cast<unsigned char>(s_[pos_++]);
        if ((cont & 0xC0) != 0x80) Fail("invalid UTF-8 continuation");
        c = (c << 6) | (cont & 0x3F);
      }
      // Refuses code points written longer than needed: C0 AF decodes to 0x2F, which belongs in a
      // single byte.
      if ((extra == 1 && c < 0x80) || (extra == 2 && c < 0x800) || (extra == 3 && c < 0x10000)) {
        Fail("overlong UTF-8");
      }
      out.push_back(c);
    }
  }

  // A reference, not a copy: the text must outlive the reader. Parse holds to this by making and
  // dropping the reader within one call.
  const std::string& s_;
  std::size_t pos_ = 0;
};

}  // namespace tessaly::clitest
