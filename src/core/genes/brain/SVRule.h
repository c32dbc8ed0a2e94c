#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace tessaly {

// A state-variable rule: unset, or exactly eight token bytes.
using SVRuleBytes = std::array<std::uint8_t, 8>;
using SVRule = std::optional<SVRuleBytes>;

}  // namespace tessaly
