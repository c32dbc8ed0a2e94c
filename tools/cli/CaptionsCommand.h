#pragma once

#include "Command.h"

namespace tessaly::cli {

// tessaly-cli captions FILE.gno: the entries in use of a caption file, in
// table order, as JSON.
class CaptionsCommand : public Command {
 public:
  int Run(const std::vector<std::string>& args) override;
};

}  // namespace tessaly::cli
