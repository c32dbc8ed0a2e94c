#pragma once

#include <filesystem>

#include "app/FileIO.h"

namespace tessaly {

// Where a damaged file is kept before it is replaced: its own name plus
// ".damaged", or with a number after that (".damaged2", ...) when such a
// copy is already there. An earlier copy is never replaced: when every name
// up to ".damaged1000" is taken, the path is empty.
inline constexpr int MostDamagedCopies = 1000;
std::filesystem::path DamagedCopyPath(const std::filesystem::path& file);

// Copies the damaged file beside itself (DamagedCopyPath), so that what it
// held survives the save that replaces it. A file that is not there needs no
// copy: `copy` is then empty and there is no error. Without a free name for
// the copy nothing is copied and the error says so.
struct KeptCopy {
  std::filesystem::path copy;
  IoError error;
};
KeptCopy KeepDamagedCopy(const std::filesystem::path& file);

}  // namespace tessaly
