#pragma once

#include <string>

#include "Command.h"

namespace tessaly {
struct GenomeDiff;
}

namespace tessaly::cli {

// tessaly-cli diff [--json] A.gen B.gen: the genes that tell two genomes
// apart. Exit 0 when they hold the same genes, 1 when they differ, 2 when
// either cannot be read.
class DiffCommand : public Command {
 public:
  void Declare(CLI::App& app) override;
  int Run() override;

 private:
  static std::string Text(const GenomeDiff& diff);
  static std::string Json(const GenomeDiff& diff);

  bool json_ = false;
  std::string pathA_;
  std::string pathB_;
};

}  // namespace tessaly::cli
