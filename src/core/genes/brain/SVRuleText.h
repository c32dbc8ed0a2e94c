#pragma once

#include <array>
#include <string>

#include "genes/brain/SVRule.h"

namespace tessaly {

// The 31 tokens of a state-variable rule. SVRuleTokenCount is the highest
// valid index (30), not the number of entries.
extern const std::array<const char*, 31> SVRuleTokens;
inline constexpr int SVRuleTokenCount = 30;

// The label text shown in the lobe editor ("<undefined>" for an unset rule
// or one whose first byte is 0).
std::string RuleLabelText(const SVRule& rule);

// The summary text shown in the brain summary ("<undefined>" for an unset
// rule, "<empty>" for one whose first byte is 0).
std::string RuleText(const SVRule& rule);

}  // namespace tessaly
