#include "Command.h"

#include <cstdio>

namespace tessaly::cli {

void WriteStdout(const std::string& bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
}

}  // namespace tessaly::cli
