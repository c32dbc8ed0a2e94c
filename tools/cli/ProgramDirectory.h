#pragma once

#include <filesystem>

namespace tessaly::cli {

// The program directory, where chemicals.txt and posename.txt live: the
// environment variable TESSALY_HOME when set, else the executable's own
// directory.
class ProgramDirectory {
 public:
  static std::filesystem::path Find(const char* argv0);
};

}  // namespace tessaly::cli
