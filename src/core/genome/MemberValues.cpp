/*
 * Turns a gene's payload into a list of named values and back, and writes values and whole genes
 * as JSON. Both directions go through the gene's VisitMembers: one visitor copies members out into
 * a list, the other looks up a value by name and stores it in the member. Values carry no offsets,
 * so names are what ties them to members. Setting stops at the first problem without undoing what
 * was set before it, so a gene may be partly changed when an error text comes back.
 */
#include "genome/MemberValues.h"

#include "genome/JsonWriter.h"
#include <algorithm>

#include "genome/Gene.h"
#include "genome/GeneTypeRegistry.h"
#include "genome/MemberVisitor.h"

namespace tessaly {

namespace {

// Copies members into values in the order they are visited and leaves the gene as it is, although
// it is handed references it could write through.
class Collector : public MemberVisitor {
 public:
  std::vector<MemberValue> values;

  void Byte(const char* name, std::uint8_t& value) override {
    values.push_back({name, MemberValue::Kind::Byte, {value}, false, {}});
  }
  void ByteArray(const char* name, std::uint8_t* bytes, std::size_t count) override {
    values.push_back({name, MemberValue::Kind::Bytes, std::vector<int>(bytes, bytes + count), false, {}});
  }
  void Rule(const char* name, SVRule& rule) override {
    // An unset rule keeps an empty number list and the unset flag, which sets it apart from a rule
    // whose eight tokens are all zero.
    MemberValue value{name, MemberValue::Kind::Rule, {}, !rule, {}};
    if (rule) value.numbers.assign(rule->begin(), rule->end());
    values.push_back(std::move(value));
  }
  void Text(const char* name, std::string& text) override {
    values.push_back({name, MemberValue::Kind::Text, {}, false, text});
  }
};

// A rule takes eight bytes in the file, set or not.
constexpr std::size_t RuleBytes = 8;

bool IsByte(int number) { return number >= 0 && number <= 255; }

// Sets each member visited from the value of its name.
class Assigner : public MemberVisitor {
 public:
  explicit Assigner(const std::vector<MemberValue>& values) : values_(values) {}
  std::string error;

  void Byte(const char* name, std::uint8_t& value) override {
    const MemberValue* given = Find(name, MemberValue::Kind::Byte);
    if (given == nullptr) return;
    // The range is checked while the number is still an int; after the cast below, 256 would pass
    // as 0.
    if (given->numbers.size() != 1 || !IsByte(given->numbers.front())) return Fail(name);
    value = static_cast<std::uint8_t>(given->numbers.front());
  }
  void ByteArray(const char* name, std::uint8_t* bytes, std::size_t count) override {
    const MemberValue* given = Find(name, MemberValue::Kind::Bytes);
    if (given == nullptr) return;
    // The unset test matters because Find also accepts a rule's value for a byte array. All checks
    // come before the copy, so a refused list leaves this member as it was.
    if (given->unset || given->numbers.size() != count || !std::all_of(given->numbers.begin(), given->numbers.end(), IsByte)) {
      return Fail(name);
    }
    std::copy(given->numbers.begin(), given->numbers.end(), bytes);
  }
  void Rule(const char* name, SVRule& rule) override {
    const MemberValue* given = Find(name, MemberValue::Kind::Rule);
    if (given == nullptr) return;
    if (given->unset) {
      rule.reset();
      return;
    }
    if (given->numbers.size() != RuleBytes || !std::all_of(given->numbers.begin(), given->numbers.end(), IsByte)) {
      return Fail(name);
    }
    // The rule may be unset at this point, so it needs a value before there is anything to copy
    // into.
    rule.emplace();
    std::copy(given->numbers.begin(), given->numbers.end(), rule->begin());
  }
  void Text(const char* name, std::string& text) override {
    const MemberValue* given = Find(name, MemberValue::Kind::Text);
    // A text of any length is taken; MemberTable::Write is where it gets padded or cut to the
    // member's width.
    if (given != nullptr) text = given->text;
  }

 private:
  // Gives nullptr for a missing name, a value of the wrong kind or an earlier error, so callers
  // just return. If a name occurs twice, the first value counts.
  const MemberValue* Find(const char* name, MemberValue::Kind kind) {
    // After the first error no further member is set, and the first message is the one that stays.
    if (!error.empty()) return nullptr;
    for (const MemberValue& value : values_) {
      if (value.name == name) {
        // A list of numbers may stand for indexed bytes or a rule's tokens.
        const bool list = kind == MemberValue::Kind::Bytes || kind == MemberValue::Kind::Rule;
        const bool givenList = value.kind == MemberValue::Kind::Bytes || value.kind == MemberValue::Kind::Rule;
        if (value.kind == kind || (list && givenList)) return &value;
        Fail(name);
        return nullptr;
      }
    }
    error = std::string("the member \"") + name + "\" is missing";
    return nullptr;
  }
  void Fail(const char* name) {
    if (error.empty()) error = std::string("the member \"") + name + "\" has a value of the wrong kind or range";
  }

  // Held by reference, so the caller's list must outlive the visit.
  const std::vector<MemberValue>& values_;
};

}  // namespace

std::size_t MemberValue::FileSize() const {
  switch (kind) {
    case Kind::Byte:
      return 1;
    case Kind::Bytes:
      return numbers.size();
    case Kind::Rule:
      return RuleBytes;
    case Kind::Text:
      // This is the text's present length, which can differ from the fixed width its member takes
      // in the file.
      return text.size();
  }
  return 0;
}

void MemberValue::WriteJson(JsonWriter& json) const {
  if (kind == Kind::Text) {
    json.String(text);
  } else if (kind == Kind::Byte) {
    // A byte is handled before the unset test, so it comes out as a number in every case, 0 if it
    // has none.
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
  // The comma goes in front of each number but the first, so 1, 2, 3 gives "[1,2,3]".
  for (std::size_t i = 0; i < numbers.size(); ++i) out += (i > 0 ? "," : "") + std::to_string(numbers[i]);
  return out + "]";
}

std::vector<MemberValue> HeaderValues(const Gene& gene) {
  std::vector<MemberValue> values;
  // The braced list needs pairs of one type, so these four gene members must share a type.
  for (const auto& [name, value] : {std::pair{"ID", gene.ID}, std::pair{"Generation", gene.Generation},
                                    std::pair{"SwitchOn", gene.SwitchOn}, std::pair{"Mutability", gene.Mutability}}) {
    values.push_back({name, MemberValue::Kind::Byte, {value}, false, {}});
  }
  return values;
}

std::vector<MemberValue> PayloadValues(Gene& gene) {
  Collector collector;
  gene.VisitMembers(collector);
  // The list is a member of a local object, which a plain return would copy rather than move.
  return std::move(collector.values);
}

// Returns an empty text when every visited member was set, otherwise the first fault. Values whose
// names match no member are passed over without an error.
std::string SetPayloadValues(Gene& gene, const std::vector<MemberValue>& values) {
  Assigner assigner(values);
  gene.VisitMembers(assigner);
  return assigner.error;
}

// Writes into an object the caller has already begun and must end; only the nested "members"
// object is opened and closed here.
void WriteGeneFields(JsonWriter& json, Gene& gene) {
  const GeneKind* kind = GeneTypeRegistry::Find(gene.GeneType, gene.GeneSubType);
  json.Field("slot", gene.Numeric_ID);
  json.Field("type", gene.GeneType);
  json.Field("subtype", gene.GeneSubType);
  // A type and subtype the registry does not know still give a "kind" field, with an empty text.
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
