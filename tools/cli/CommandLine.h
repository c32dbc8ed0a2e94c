#pragma once

#include <string>
#include <vector>

namespace tessaly::cli {

// The process's arguments and standard streams, alike on every system.
class CommandLine {
 public:
  // The arguments after the program's name, as path texts (see PathText):
  // on Windows read in UTF-16 and given as UTF-8, so names outside the ANSI
  // code page survive; elsewhere the bytes as they came.
  static std::vector<std::string> Arguments(int argc, char** argv);

  // Standard output and error carry bytes unchanged (no CR before LF on
  // Windows).
  static void UseBinaryOutput();
};

}  // namespace tessaly::cli
