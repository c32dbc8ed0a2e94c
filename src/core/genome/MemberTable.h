#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "genes/brain/SVRule.h"

namespace tessaly {

class Gene;
class Genome;
class GenomeWriter;
class MemberVisitor;

// What a payload member holds.
enum class MemberShape {
  Byte,   // one byte
  Array,  // a fixed number of byte elements
  Rule,   // a state-variable rule: unset, or eight token bytes
  Text,   // a fixed number of characters, one byte each
};

// Reaches one member of a gene of one kind (see Member() below).
class MemberAccess {
 public:
  virtual ~MemberAccess() = default;
  // The byte, or element 0 of an array; nullptr for rules and texts.
  virtual std::uint8_t* Bytes(Gene& gene) const = 0;
  virtual SVRule* Rule(Gene& gene) const = 0;
  virtual std::string* Text(Gene& gene) const = 0;
};

// One payload member of a gene kind and where the file holds it. A byte,
// rule or text takes the bytes from `offset` on; element k of an array
// stands at offset + k x stride. Each byte is read with the range
// min..max; an array member may take the lower bound of each element from
// the same element of another member read before it (`atLeast`).
struct PayloadMember {
  const char* name = "";  // as `dump --json` names it
  MemberShape shape = MemberShape::Byte;
  int count = 1;  // elements of an array, characters of a text
  int offset = 0;
  int stride = 1;
  int min = 0;
  int max = 255;
  const char* atLeast = nullptr;
  char pad = 0;  // what a shorter text is padded with on writing
  std::shared_ptr<const MemberAccess> access;

  // Builders, for the kinds' tables.
  PayloadMember& At(int first, int step = 1) {
    offset = first;
    stride = step;
    return *this;
  }
  PayloadMember& Range(int lowest, int highest) {
    min = lowest;
    max = highest;
    return *this;
  }
  PayloadMember& AtLeast(const char* member) {
    atLeast = member;
    return *this;
  }
  PayloadMember& PaddedWith(char padding) {
    pad = padding;
    return *this;
  }

  // Bytes the member takes in the file.
  int Width() const { return shape == MemberShape::Rule ? 8 : (shape == MemberShape::Byte ? 1 : count); }
};

// One field of a payload in file order: a byte member, a rule, a text, one
// element of an array member, or a run of consecutive elements of one.
struct PayloadField {
  const PayloadMember* member = nullptr;
  int memberIndex = 0;
  int element = 0;  // the first element of an array member it holds
  int offset = 0;
  int width = 1;
  // The field whose byte is this field's lower bound, or -1.
  int lowerBound = -1;
};

// A gene kind's payload, stated once: its members in the order `dump --json`
// lists them, with their places in the file, read ranges and fold rules.
// Reading, writing and visiting a payload all follow it, field by field in
// file order.
class MemberTable {
 public:
  // Throws std::logic_error when the members do not tile the `length`
  // payload bytes exactly, or a lower bound is not read before its member.
  MemberTable(int length, std::initializer_list<PayloadMember> members);
  // The fields point into the table's own members.
  MemberTable(const MemberTable&) = delete;
  MemberTable& operator=(const MemberTable&) = delete;

  int Length() const { return length_; }
  const std::vector<PayloadMember>& Members() const { return members_; }
  // The fields in file order.
  const std::vector<PayloadField>& Fields() const { return fields_; }
  // The field holding payload byte `offset`, or nullptr past the payload.
  const PayloadField* FieldAt(int offset) const;

  void Read(Gene& gene, Genome& genome) const;
  void Write(const Gene& gene, GenomeWriter& writer) const;
  void Visit(Gene& gene, MemberVisitor& visitor) const;

 private:
  int length_;
  std::vector<PayloadMember> members_;
  std::vector<PayloadField> fields_;
};

namespace member_detail {

template <class T>
struct ArrayCount : std::integral_constant<int, 0> {};
template <std::size_t N>
struct ArrayCount<std::array<std::uint8_t, N>> : std::integral_constant<int, static_cast<int>(N)> {};

template <class Kind, class T>
class AccessOf final : public MemberAccess {
 public:
  explicit AccessOf(T Kind::*member) : member_(member) {}
  std::uint8_t* Bytes(Gene& gene) const override {
    if constexpr (std::is_same_v<T, std::uint8_t>) {
      return &Of(gene);
    } else if constexpr (ArrayCount<T>::value > 0) {
      return Of(gene).data();
    } else {
      return nullptr;
    }
  }
  SVRule* Rule(Gene& gene) const override {
    if constexpr (std::is_same_v<T, SVRule>) return &Of(gene);
    return nullptr;
  }
  std::string* Text(Gene& gene) const override {
    if constexpr (std::is_same_v<T, std::string>) return &Of(gene);
    return nullptr;
  }

 private:
  T& Of(Gene& gene) const { return static_cast<Kind&>(gene).*member_; }
  T Kind::*member_;
};

}  // namespace member_detail

// A member of kind `Kind` for its table: a byte, a byte array, a rule or a
// text of `characters` characters.
template <class Kind, class T>
PayloadMember Member(const char* name, T Kind::*member, int characters = 0) {
  PayloadMember m;
  m.name = name;
  if constexpr (std::is_same_v<T, std::uint8_t>) {
    m.shape = MemberShape::Byte;
  } else if constexpr (member_detail::ArrayCount<T>::value > 0) {
    m.shape = MemberShape::Array;
    m.count = member_detail::ArrayCount<T>::value;
  } else if constexpr (std::is_same_v<T, SVRule>) {
    m.shape = MemberShape::Rule;
  } else {
    static_assert(std::is_same_v<T, std::string>, "a payload member is a byte, a byte array, a rule or a text");
    m.shape = MemberShape::Text;
    m.count = characters;
  }
  m.access = std::make_shared<member_detail::AccessOf<Kind, T>>(member);
  return m;
}

}  // namespace tessaly
