/*
 * Picks an unused name beside a damaged file and copies the file there.
 */
#include "app/DamagedFile.h"

#include <string>
#include <system_error>

namespace tessaly {

namespace fs = std::filesystem;

fs::path DamagedCopyPath(const fs::path& file) {
  constexpr int MostCopies = 1000;
  fs::path candidate = file;
  candidate += ".damaged";
  for (int number = 2; number <= MostCopies; ++number) {
    std::error_code error;
    // Looks at the link itself, so a symbolic link whose target is gone still counts as a taken
    // name.
    if (!fs::exists(fs::symlink_status(candidate, error))) return candidate;
    candidate = file;
    candidate += ".damaged" + std::to_string(number);
  }
  return candidate;
}

KeptCopy KeepDamagedCopy(const fs::path& file) {
  std::error_code existsError;
  if (!fs::exists(file, existsError)) {
    // False from exists can also mean the check failed, which is reported rather than taken as
    // absence.
    if (existsError) return {{}, IoError::FromErrorCode(existsError)};
    return {};
  }
  const fs::path copy = DamagedCopyPath(file);
  return {copy, CopyFileAtomically(file, copy)};
}

}  // namespace tessaly
