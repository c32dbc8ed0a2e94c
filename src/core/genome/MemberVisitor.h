#pragma once

#include <cstdint>
#include <string>

#include "genes/brain/SVRule.h"
#include "genome/MemberTable.h"

namespace tessaly {

// Walks the payload of a gene field by field, in file order, with each
// field's member (its name, shape and place). Used by the command-line
// dump, diff and check, and by tests that compare whole genes.
class MemberVisitor {
 public:
  virtual ~MemberVisitor() = default;
  // A byte member, or `field.width` consecutive elements of an array
  // member from element `field.element` on.
  virtual void Bytes(const PayloadField& field, std::uint8_t* bytes) = 0;
  virtual void Rule(const PayloadField& field, SVRule& rule) = 0;
  virtual void Text(const PayloadField& field, std::string& text) = 0;
};

}  // namespace tessaly
