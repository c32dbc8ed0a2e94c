#pragma once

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
  int Run(const std::vector<std::string>& args) override;

 private:
  static std::string Text(const GenomeDiff& diff);
  static std::string Json(const GenomeDiff& diff);
};

}  // namespace tessaly::cli
