/*
 * Copies a gene's members into plain named values and renders such values as JSON or short text.
 * PayloadValues first lays out one entry for each member of the gene's table, then lets a
 * Collector visit the gene and fill the entries by member index. The values are copies, so they
 * can be compared or printed without touching the gene again.
 */
#include "MemberValues.h"

#include "JsonWriter.h"
#include "genome/Gene.h"
#include "genome/MemberTable.h"
#include "genome/MemberVisitor.h"

namespace tessaly::cli {

namespace {

// Gathers the visited fields into the values of their members.
class Collector : public MemberVisitor {
 public:
  explicit Collector(std::vector<MemberValue>& values) : values_(values) {}

  void Bytes(const PayloadField& field, std::uint8_t* bytes) override {
    // The index is trusted to match the table order in which PayloadValues pushed its entries;
    // another order would fill the wrong member.
    MemberValue& value = values_[static_cast<std::size_t>(field.memberIndex)];
    // A field may cover part of a member: element 4 with width 2 fills numbers 4 and 5. The vector
    // must already have its full size.
    for (int i = 0; i < field.width; ++i) value.numbers[static_cast<std::size_t>(field.element + i)] = bytes[i];
  }
  void Rule(const PayloadField& field, SVRule& rule) override {
    MemberValue& value = values_[static_cast<std::size_t>(field.memberIndex)];
    // An unset rule leaves numbers empty, so readers have to test unset first.
    value.unset = !rule;
    if (rule) value.numbers.assign(rule->begin(), rule->end());
  }
  void Text(const PayloadField& field, std::string& text) override {
    values_[static_cast<std::size_t>(field.memberIndex)].text = text;
  }

 private:
  std::vector<MemberValue>& values_;
};

MemberValue::Kind KindOf(MemberShape shape) {
  switch (shape) {
    case MemberShape::Byte:
      return MemberValue::Kind::Byte;
    case MemberShape::Array:
      return MemberValue::Kind::Bytes;
    case MemberShape::Rule:
      return MemberValue::Kind::Rule;
    case MemberShape::Text:
      return MemberValue::Kind::Text;
  }
  // Reached only for a value outside the enumeration.
  return MemberValue::Kind::Byte;
}

}  // namespace

void MemberValue::WriteJson(JsonWriter& json) const {
  if (kind == Kind::Text) {
    json.String(text);
  } else if (kind == Kind::Byte) {
    // An empty vector gives 0, since front needs at least one element.
    json.Number(numbers.empty() ? 0 : numbers.front());
  } else if (unset) {
    json.Null();
  } else {
    json.BeginArray();
    for (const int number : numbers) json.Number(number);
    json.EndArray();
  }
}

std::string MemberValue::ShortText() const {
  if (kind == Kind::Text) {
    std::string quoted;
    JsonWriter::AppendString(quoted, text);
    return quoted;
  }
  if (kind == Kind::Byte) return std::to_string(numbers.empty() ? 0 : numbers.front());
  if (unset) return "unset";
  std::string out = "[";
  // The numbers 1, 2 and 3 give "[1,2,3]", and an empty vector gives "[]".
  for (std::size_t i = 0; i < numbers.size(); ++i) out += (i > 0 ? "," : "") + std::to_string(numbers[i]);
  return out + "]";
}

std::vector<MemberValue> HeaderValues(const Gene& gene) {
  std::vector<MemberValue> values;
  for (const auto& [name, value] : {std::pair{"ID", gene.ID}, std::pair{"Generation", gene.Generation},
                                    std::pair{"SwitchOn", gene.SwitchOn}, std::pair{"Mutability", gene.Mutability}}) {
    values.push_back({name, MemberValue::Kind::Byte, {value}, false, {}});
  }
  return values;
}

std::vector<MemberValue> PayloadValues(Gene& gene) {
  // In the order of the kind's members, each whole.
  std::vector<MemberValue> values;
  for (const PayloadMember& member : gene.Members().Members()) {
    MemberValue value{member.name, KindOf(member.shape), {}, false, {}};
    // Bytes writes by index and never grows the vector, so bytes and arrays are sized here,
    // starting at zero. Rules and texts are assigned whole and need no room beforehand.
    if (member.shape == MemberShape::Byte) value.numbers.resize(1);
    if (member.shape == MemberShape::Array) value.numbers.resize(static_cast<std::size_t>(member.count));
    values.push_back(std::move(value));
  }
  Collector collector(values);
  gene.VisitMembers(collector);
  return values;
}

}  // namespace tessaly::cli
