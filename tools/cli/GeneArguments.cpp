/*
 * Splits the arguments into the JSON switch and the paths; a second "--json" is kept as a path and
 * counts as one.
 */
#include "GeneArguments.h"

namespace tessaly::cli {

GeneArguments GeneArguments::Parse(const std::vector<std::string>& args, std::size_t pathCount) {
  GeneArguments parsed;
  for (const std::string& arg : args) {
    if (arg == "--json" && !parsed.json) {
      parsed.json = true;
    } else {
      parsed.paths.push_back(arg);
    }
  }
  parsed.valid = parsed.paths.size() == pathCount;
  return parsed;
}

}  // namespace tessaly::cli
