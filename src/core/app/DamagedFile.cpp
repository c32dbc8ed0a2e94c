#include "app/DamagedFile.h"

#include <cerrno>
#include <string>
#include <system_error>

namespace tessaly {

namespace fs = std::filesystem;

fs::path DamagedCopyPath(const fs::path& file) {
  for (int number = 1; number <= MostDamagedCopies; ++number) {
    fs::path candidate = file;
    candidate += number == 1 ? std::string(".damaged") : ".damaged" + std::to_string(number);
    std::error_code error;
    if (!fs::exists(fs::symlink_status(candidate, error))) return candidate;
  }
  return {};
}

KeptCopy KeepDamagedCopy(const fs::path& file) {
  std::error_code existsError;
  if (!fs::exists(file, existsError)) {
    if (existsError) return {{}, IoError::FromErrorCode(existsError)};
    return {};
  }
  const fs::path copy = DamagedCopyPath(file);
  if (copy.empty()) {
    const std::string name = PathText(file.filename());
    return {{},
            IoError{EEXIST, "every name for a copy, from " + name + ".damaged to " + name + ".damaged" +
                                std::to_string(MostDamagedCopies) + ", is taken; move some of those copies away"}};
  }
  return {copy, CopyFileAtomically(file, copy)};
}

}  // namespace tessaly
