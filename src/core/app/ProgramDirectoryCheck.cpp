/*
 * Turns the state of the program folder into one warning text, where an empty text means usable.
 * CheckProgramDirectory shows that text through the prompts and reduces it to a bool.
 */
#include "app/ProgramDirectoryCheck.h"

#include <cstdlib>
#include <system_error>

#include "app/FileIO.h"
#include "app/Formatting.h"
#include "app/UserPrompts.h"

namespace tessaly {

namespace fs = std::filesystem;

std::string ProgramDirectoryProblem(const fs::path& directory) {
  std::error_code error;
  const fs::file_status status = fs::status(directory, error);
  std::string what;
  if (status.type() == fs::file_type::directory) return {};
  // Tested before the error code, which may also be set for a missing path.
  if (status.type() == fs::file_type::not_found) {
    what = "does not exist";
  } else if (error) {
    what = "cannot be opened (" + error.message() + ")";
  } else {
    what = "is not a folder";
  }
  // Say so when the folder is the one TESSALY_HOME names.
  const char* home = std::getenv("TESSALY_HOME");
  // Paths are compared by their spelling, not on disk: "/opt/t/" does not match "/opt/t".
  const bool named = home != nullptr && *home != '\0' && fs::path(home) == directory;
  return "The program folder '" + PathText(directory) + "' " + what + (named ? " (TESSALY_HOME names it)" : "") +
         "." + CrLf + "The chemical and pose names, the macro list and the species caption files cannot be read.";
}

bool CheckProgramDirectory(const fs::path& directory, UserPrompts& prompts) {
  const std::string problem = ProgramDirectoryProblem(directory);
  if (problem.empty()) return true;
  prompts.ShowWarning(problem);
  return false;
}

}  // namespace tessaly
