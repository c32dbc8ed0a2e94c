/*
 * Tries the environment, the executable's link, argv[0] and the current directory in turn and
 * takes the first that answers. The file system calls report through `error` instead of throwing,
 * so a failed one falls through to the next.
 */
#include "ProgramDirectory.h"

#include <cstdlib>
#include <system_error>

namespace tessaly::cli {

namespace fs = std::filesystem;

fs::path ProgramDirectory::Find(const char* argv0) {
  if (const char* home = std::getenv("TESSALY_HOME"); home != nullptr && *home != '\0') return fs::path(home);

  std::error_code error;
  // Linux names the running executable here; elsewhere argv[0] has to do.
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (!error && !self.empty()) return self.parent_path();
  if (argv0 != nullptr && *argv0 != '\0') {
    const fs::path absolute = fs::absolute(fs::path(argv0), error);
    if (!error) return absolute.parent_path();
  }
  return fs::current_path(error);
}

}  // namespace tessaly::cli
