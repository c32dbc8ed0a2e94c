/*
 * Converts a gene's members to named values and back, and renders those values as JSON or short
 * text. Both directions go through the gene's VisitMembers: one visitor copies fields out into a
 * list prepared from the member table, the other looks each field's member up by name and writes
 * the given value in. The header values are gathered separately, since they are plain fields of
 * the gene and not part of the visited payload.
 */
#include "analysis/MemberValues.h"

#include <algorithm>

#include "genome/Gene.h"
#include "genome/GeneTypeRegistry.h"
#include "genome/JsonWriter.h"
#include "genome/MemberTable.h"
#include "genome/MemberVisitor.h"

namespace tessaly {

namespace {

// Gathers the visited fields into the values of their members.
class Collector : public MemberVisitor {
 public:
  // The list must already hold one value for each member in table order, with the numbers of bytes
  // and arrays sized, because the visits index into it without growing it. It is held by reference
  // and has to outlive the collector.
  explicit Collector(std::vector<MemberValue>& values) : values_(values) {}

  void Bytes(const PayloadField& field, std::uint8_t* bytes) override {
    MemberValue& value = values_[static_cast<std::size_t>(field.memberIndex)];
    // An array can arrive as several fields, each landing at its own element: a field with element
    // 4 and width 2 fills numbers 4 and 5.
    for (int i = 0; i < field.width; ++i) value.numbers[static_cast<std::size_t>(field.element + i)] = bytes[i];
  }
  void Rule(const PayloadField& field, SVRule& rule) override {
    MemberValue& value = values_[static_cast<std::size_t>(field.memberIndex)];
    // An unset rule is marked as such and keeps an empty list, so it stays distinct from a rule
    // made of eight zeros.
    value.unset = !rule;
    if (rule) value.numbers.assign(rule->begin(), rule->end());
  }
  void Text(const PayloadField& field, std::string& text) override {
    values_[static_cast<std::size_t>(field.memberIndex)].text = text;
  }

 private:
  std::vector<MemberValue>& values_;
};

// The return after the switch covers a value outside the enumeration.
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
  return MemberValue::Kind::Byte;
}

// Checked before narrowing to a byte, where 256 would otherwise turn into 0 and -1 into 255.
bool IsByte(int number) { return number >= 0 && number <= 255; }

// Sets each visited field from the value of its member's name.
class Assigner : public MemberVisitor {
 public:
  explicit Assigner(const std::vector<MemberValue>& values) : values_(values) {}
  std::string error;

  void Bytes(const PayloadField& field, std::uint8_t* bytes) override {
    const MemberValue* given = Find(*field.member);
    if (given == nullptr) return;
    // The count is that of the whole member, not of this field: each field of an array checks the
    // complete list and then copies only its own part.
    const std::size_t count = field.member->shape == MemberShape::Array ? static_cast<std::size_t>(field.member->count) : 1;
    if (given->unset || given->numbers.size() != count ||
        !std::all_of(given->numbers.begin(), given->numbers.end(), IsByte)) {
      return Fail(*field.member);
    }
    for (int i = 0; i < field.width; ++i) {
      bytes[i] = static_cast<std::uint8_t>(given->numbers[static_cast<std::size_t>(field.element + i)]);
    }
  }
  void Rule(const PayloadField& field, SVRule& rule) override {
    const MemberValue* given = Find(*field.member);
    if (given == nullptr) return;
    // Tested before the length, since an unset rule comes with no numbers.
    if (given->unset) {
      rule.reset();
      return;
    }
    if (given->numbers.size() != 8 || !std::all_of(given->numbers.begin(), given->numbers.end(), IsByte)) {
      return Fail(*field.member);
    }
    // The rule may be unset at this point, so it needs a value before its elements can be written.
    rule.emplace();
    std::copy(given->numbers.begin(), given->numbers.end(), rule->begin());
  }
  void Text(const PayloadField& field, std::string& text) override {
    const MemberValue* given = Find(*field.member);
    if (given == nullptr) return;
    if (given->kind != MemberValue::Kind::Text) return Fail(*field.member);
    text = given->text;
  }

 private:
  // The value given for the member; a byte is a number, an array or a rule
  // a list of numbers (or null for an unset rule), a text a text.
  const MemberValue* Find(const PayloadMember& member) {
    // After the first error each further lookup gives null, so the remaining fields are left as
    // they are and the first message is the one reported.
    if (!error.empty()) return nullptr;
    for (const MemberValue& value : values_) {
      // The first value with the name decides, and a later one with the same name is ignored.
      // Values that name no member go unnoticed, while a member without a value is an error.
      if (value.name != member.name) continue;
      // Arrays and rules accept either list kind, so a value read as a plain list can still fill a
      // rule. The length is checked by the visiting method.
      const bool list = value.kind == MemberValue::Kind::Bytes || value.kind == MemberValue::Kind::Rule;
      const bool fits = member.shape == MemberShape::Byte   ? value.kind == MemberValue::Kind::Byte
                        : member.shape == MemberShape::Text ? value.kind == MemberValue::Kind::Text
                                                            : list;
      if (fits) return &value;
      Fail(member);
      return nullptr;
    }
    error = std::string("the member \"") + member.name + "\" is missing";
    return nullptr;
  }
  void Fail(const PayloadMember& member) {
    if (error.empty()) error = std::string("the member \"") + member.name + "\" has a value of the wrong kind or range";
  }

  const std::vector<MemberValue>& values_;
};

}  // namespace

// Only an array or a rule can come out as null, because text and single bytes are handled before
// unset is looked at. A byte without a number is written as 0.
void MemberValue::WriteJson(JsonWriter& json) const {
  if (kind == Kind::Text) {
    json.String(text);
  } else if (kind == Kind::Byte) {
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
  // Numbers 1, 2 and 3 give "[1,2,3]", and an empty list gives "[]".
  std::string out = "[";
  for (std::size_t i = 0; i < numbers.size(); ++i) out += (i > 0 ? "," : "") + std::to_string(numbers[i]);
  return out + "]";
}

std::vector<MemberValue> HeaderValues(const Gene& gene) {
  std::vector<MemberValue> values;
  // The order here is the order in which header differences are listed. Type and subtype are not
  // among the values.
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
    // Collector writes these by index, so they are sized here. Rules and texts are assigned whole
    // and can start empty.
    if (member.shape == MemberShape::Byte) value.numbers.resize(1);
    if (member.shape == MemberShape::Array) value.numbers.resize(static_cast<std::size_t>(member.count));
    values.push_back(std::move(value));
  }
  Collector collector(values);
  // The visitor interface hands out writable fields, which is why the gene is not const although
  // Collector only reads it.
  gene.VisitMembers(collector);
  return values;
}

// Returns an empty string on success, otherwise the first error. There is no rollback: fields
// visited before the error keep their new values.
std::string SetPayloadValues(Gene& gene, const std::vector<MemberValue>& values) {
  Assigner assigner(values);
  gene.VisitMembers(assigner);
  return assigner.error;
}

void WriteGeneFields(JsonWriter& json, Gene& gene) {
  const GeneKind* kind = GeneTypeRegistry::Find(gene.GeneType, gene.GeneSubType);
  json.Field("slot", gene.Numeric_ID);
  json.Field("type", gene.GeneType);
  json.Field("subtype", gene.GeneSubType);
  // A type and subtype pair that the registry does not know gives an empty kind name, and the rest
  // of the gene is still written.
  json.Field("kind", kind != nullptr ? kind->displayName : "");
  json.Field("ID", gene.ID);
  json.Field("Generation", gene.Generation);
  json.Field("SwitchOn", gene.SwitchOn);
  json.Field("Mutability", gene.Mutability);
  json.Key("members");
  json.BeginObject();
  for (const MemberValue& member : PayloadValues(gene)) {
    json.Key(member.name);
    member.WriteJson(json);
  }
  json.EndObject();
}

}  // namespace tessaly
