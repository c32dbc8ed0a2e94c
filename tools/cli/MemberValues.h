#pragma once

#include <string>
#include <vector>

namespace tessaly {
class Gene;
}

namespace tessaly::cli {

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

}  // namespace tessaly::cli
