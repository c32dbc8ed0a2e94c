/*
 * Copies a gene's members into values of their own, which can be compared, sized and printed
 * without the gene. PayloadValues sends a Collector through the gene's VisitMembers, so its values
 * come in the order of the visit; HeaderValues lists its four fields by hand. WriteJson and
 * ShortText settle texts and bytes before they look at `unset`, so that flag counts only for the
 * list-like kinds.
 */
#include "MemberValues.h"

#include "JsonWriter.h"
#include "genome/Gene.h"
#include "genome/MemberVisitor.h"

namespace tessaly::cli {

namespace {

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

}  // namespace

std::size_t MemberValue::FileSize() const {
  switch (kind) {
    case Kind::Byte:
      return 1;
    case Kind::Bytes:
      return numbers.size();
    case Kind::Rule:
      // An unset rule has no numbers, so counting them as for Bytes would give 0 here.
      return RuleBytes;
    case Kind::Text:
      return text.size();
  }
  return 0;
}

void MemberValue::WriteJson(JsonWriter& json) const {
  if (kind == Kind::Text) {
    json.String(text);
  } else if (kind == Kind::Byte) {
    // A default MemberValue is a Byte without numbers; it shows as 0, since front() on an empty
    // vector is undefined.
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
  // Numbers 3 and 7 give "[3,7]"; an indexed member of no bytes gives "[]".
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
  Collector collector;
  gene.VisitMembers(collector);
  // A member of a local object is not moved on return by itself; without std::move the whole list
  // would be copied.
  return std::move(collector.values);
}

}  // namespace tessaly::cli
