#pragma once

#include <string>

#include "Command.h"

namespace tessaly::cli {

// tessaly-cli captions FILE.gno: the entries in use of a caption file, in
// table order, as JSON.
class CaptionsCommand : public Command {
 public:
  void Declare(CLI::App& app) override;
  int Run() override;

 private:
  std::string path_;
};

}  // namespace tessaly::cli
