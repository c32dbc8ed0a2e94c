#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tessaly::cli {

// The arguments of a command that reads genome files and can answer in
// JSON: "--json" (at most once, anywhere) and exactly the expected number of
// paths.
struct GeneArguments {
  bool valid = false;
  bool json = false;
  std::vector<std::string> paths;

  static GeneArguments Parse(const std::vector<std::string>& args, std::size_t pathCount);
};

}  // namespace tessaly::cli
