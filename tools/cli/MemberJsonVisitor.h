#pragma once

#include "genome/MemberVisitor.h"

namespace tessaly::cli {

class JsonWriter;

// Writes each payload member of a gene as a member of the current JSON
// object: a byte as a number, an indexed member as an array of numbers, a
// rule as an array of its eight bytes (null when unset), a text as a string.
class MemberJsonVisitor : public MemberVisitor {
 public:
  explicit MemberJsonVisitor(JsonWriter& json) : json_(json) {}

  void Byte(const char* name, std::uint8_t& value) override;
  void ByteArray(const char* name, std::uint8_t* values, std::size_t count) override;
  void Rule(const char* name, SVRule& rule) override;
  void Text(const char* name, std::string& text) override;

 private:
  JsonWriter& json_;
};

}  // namespace tessaly::cli
