#pragma once

#include <memory>
#include <string>

namespace tessaly {

// Builds a compact JSON text. Texts read from files are Windows-1252 bytes;
// String() writes each byte as the character with the same number (so byte
// 0xE9 becomes U+00E9, in UTF-8) and escapes control characters, C1 ones and
// DEL included, so nothing is lost and nothing unprintable is written raw.
class JsonWriter {
 public:
  JsonWriter();
  ~JsonWriter();
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;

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

  // The text of the outermost value, followed by a line feed; empty until
  // that value is complete.
  std::string Text() const;

  // Appends the JSON string literal for the bytes to `out`.
  static void AppendString(std::string& out, const std::string& bytes);

 private:
  struct Document;
  std::unique_ptr<Document> document_;
};

}  // namespace tessaly
