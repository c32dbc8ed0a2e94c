#pragma once

#include <QString>
#include <filesystem>

namespace tessaly {

// The program directory (name lists, species caption files, help), found in
// this order:
//  1. the environment variable TESSALY_HOME, if it is set and not empty;
//  2. the executable's directory, if it holds "chemicals.def" (in any case):
//     a build tree or a portable copy;
//  3. the per-user data directory (QStandardPaths::AppDataLocation), made if
//     needed and seeded with the installed defaults from ../share/tessaly
//     beside the executable's directory. Files already there are never
//     overwritten, so the user's working lists survive; a missing default is
//     copied again at the next start.
// When no per-user data directory can be made, the executable's directory.
std::filesystem::path LocateAppDirectory(const QString& executableDirectory);

// Copies every file under `from` that does not yet exist under `to`;
// returns false when something could not be copied.
bool SeedMissingFiles(const std::filesystem::path& from, const std::filesystem::path& to);

inline constexpr const char* AppDirectoryVariable = "TESSALY_HOME";

}  // namespace tessaly
