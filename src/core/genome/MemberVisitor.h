#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "genome/SVRule.h"

namespace tessaly {

// Walks the payload members of a gene by their names, in payload order.
// Used by the command-line dump and by tests that compare whole genes.
class MemberVisitor {
 public:
  virtual ~MemberVisitor() = default;
  virtual void Byte(const char* name, std::uint8_t& value) = 0;
  virtual void ByteArray(const char* name, std::uint8_t* values, std::size_t count) = 0;
  virtual void Rule(const char* name, SVRule& rule) = 0;
  virtual void Text(const char* name, std::string& text) = 0;
};

}  // namespace tessaly
