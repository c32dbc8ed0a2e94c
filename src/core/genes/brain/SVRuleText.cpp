#include "genes/brain/SVRuleText.h"

#include "app/Formatting.h"

namespace tessaly {

const std::array<const char*, 31> SVRuleTokens{
    "<end>",   "0",       "1",       "64",      "255",      "chem 0",   "chem 1",   "chem 2",
    "chem 3",  "state",   "output",  "thres",   "type 0",   "type 1",   "anded 0",  "anded 1",
    "input",   "conduct", "Suscept", "STW",     "LTW",      "Strength", "TRUE",     "PLUS",
    "MINUS",   "TIMES",   "INCR",    "DECR",    "<unused>", "<unused>", "<ERROR>"};

namespace {

// The tokens of a set rule up to its first 0 byte, each followed by ":";
// a byte with no token is shown as "E!(<byte>): ".
std::string TokenText(const SVRuleBytes& bytes) {
  std::string text;
  for (std::uint8_t b : bytes) {
    if (b == 0) break;
    if (b > SVRuleTokenCount) {
      text += "E!(" + PlainDecimal(b) + "): ";
    } else {
      text += SVRuleTokens[b];
      text += ":";
    }
  }
  return text;
}

}  // namespace

std::string RuleLabelText(const SVRule& rule) {
  if (!rule) return "<undefined>";
  std::string text = TokenText(*rule);
  return text.empty() ? "<undefined>" : text;
}

std::string RuleText(const SVRule& rule) {
  if (!rule) return "<undefined>";
  std::string text = TokenText(*rule);
  return text.empty() ? "<empty>" : text;
}

}  // namespace tessaly
