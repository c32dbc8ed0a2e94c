#pragma once

#include <string>
#include <vector>

namespace tessaly {

class Gene;
class JsonWriter;

// One member of a gene as `dump --json` names and shows it: a byte, an
// indexed member, a rule (unset or eight token bytes) or a text.
struct MemberValue {
  enum class Kind { Byte, Bytes, Rule, Text };
  std::string name;
  Kind kind = Kind::Byte;
  std::vector<int> numbers;  // the byte, the indexed bytes or the rule's tokens
  bool unset = false;        // a rule that is not set
  std::string text;

  // The value alone, as JSON or as a short text for a terminal.
  void WriteJson(JsonWriter& json) const;
  std::string ShortText() const;

  bool operator==(const MemberValue&) const = default;
};

// The header members a gene's record holds after its type and subtype
// ("ID", "Generation", "SwitchOn", "Mutability"), then its payload members.
std::vector<MemberValue> HeaderValues(const Gene& gene);
std::vector<MemberValue> PayloadValues(Gene& gene);
// Gives the gene's payload members the values of the same names and shapes.
// Empty when every member had its value; else what was missing or wrong
// (the members before it are set).
std::string SetPayloadValues(Gene& gene, const std::vector<MemberValue>& values);

// The members of one gene's object in `dump --json`: "slot", "type",
// "subtype", "kind", the header bytes and "members".
void WriteGeneFields(JsonWriter& json, Gene& gene);

}  // namespace tessaly
