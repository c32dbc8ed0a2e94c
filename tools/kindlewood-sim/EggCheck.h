#pragma once

#include <string>
#include <vector>

namespace kindlewood {

// The genomes an egg macro names: every "tokn NAME" after "new: gene", in
// order ("new: gene tokn mirl 0 obv0" names mirl; "new: gene tokn mirl tokn
// EVE_ obv0" names mirl and EVE_). Empty for any other macro.
std::vector<std::string> GenomesNamedByEggMacro(const std::string& macro);

}  // namespace kindlewood
