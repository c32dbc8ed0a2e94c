#pragma once

#include <filesystem>

namespace tessaly {

inline constexpr const char* AppDirectoryVariable = "TESSALY_HOME";

// What the search for the program directory needs from the running system.
struct AppDirectoryInputs {
  std::filesystem::path home;                 // TESSALY_HOME; empty when unset or empty
  std::filesystem::path executableDirectory;  // the running executable's directory
  std::filesystem::path userDataDirectory;    // the per-user data directory; empty when unknown
};

// The program directory (name lists, species caption files, help), found in
// this order:
//  1. TESSALY_HOME, if it is set and not empty;
//  2. the executable's directory, if it holds "chemicals.def" (in any case):
//     a build tree or a portable copy;
//  3. the per-user data directory, made if needed and seeded with the
//     installed defaults from ../share/tessaly beside the executable's
//     directory. Files already there are never overwritten, so the user's
//     working lists survive; a missing default is copied again at the next
//     start.
// When no per-user data directory is known or can be made, the executable's
// directory.
std::filesystem::path LocateAppDirectory(const AppDirectoryInputs& inputs);

// Copies every file under `from` that does not yet exist under `to` (in any
// case); returns false when something could not be copied.
bool SeedMissingFiles(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace tessaly
