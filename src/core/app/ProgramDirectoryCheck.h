#pragma once

#include <filesystem>
#include <string>

namespace tessaly {

class UserPrompts;

// The program directory holds the name lists and the species caption files.
// When it is missing or is not a folder, every one of those files would be
// reported missing in turn; instead one warning says what is wrong with the
// folder itself (naming TESSALY_HOME when that variable chose it), and the
// callers use their substitutes quietly. True when the folder is usable.
bool CheckProgramDirectory(const std::filesystem::path& directory, UserPrompts& prompts);

// The warning's text, or empty when the folder is usable.
std::string ProgramDirectoryProblem(const std::filesystem::path& directory);

}  // namespace tessaly
