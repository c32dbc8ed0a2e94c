#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tessaly {

// Builds a compact JSON text. Texts read from files are Windows-1252 bytes;
// String() writes each byte as the character with the same number (so byte
// 0xE9 becomes U+00E9) and escapes control characters, so nothing is lost.
class JsonWriter {
 public:
  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  // The name of the next member of the current object.
  void Key(const std::string& name);

  void Number(long long value);
  void Bool(bool value);
  void Null();
  void String(const std::string& bytes);

  // A member of the current object: its name, then its value.
  void Field(const std::string& name, long long value) {
    Key(name);
    Number(value);
  }
  void Field(const std::string& name, const std::string& bytes) {
    Key(name);
    String(bytes);
  }

  // The text written so far, followed by a line feed once the outermost
  // value is complete.
  const std::string& Text() const { return text_; }

  // Appends the JSON string literal for the bytes to `out`.
  static void AppendString(std::string& out, const std::string& bytes);

 private:
  void BeforeValue();

  struct Level {
    bool isObject;
    bool empty;
  };
  std::vector<Level> levels_;
  bool keyPending_ = false;
  std::string text_;
};

}  // namespace tessaly
