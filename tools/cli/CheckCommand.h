#pragma once

#include <string>

#include "Command.h"

namespace tessaly {
struct GenomeCheck;
}

namespace tessaly::cli {

// tessaly-cli check [--json] FILE.gen: what is wrong with a genome file
// (GenomeCheck). Exit 0 when nothing was found, 1 with findings, 2 when the
// file cannot be read.
class CheckCommand : public Command {
 public:
  void Declare(CLI::App& app) override;
  int Run() override;

 private:
  static std::string Text(const GenomeCheck& check);
  static std::string Json(const GenomeCheck& check);

  bool json_ = false;
  std::string path_;
};

}  // namespace tessaly::cli
