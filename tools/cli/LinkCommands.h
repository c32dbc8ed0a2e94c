#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Command.h"
#include "link/EggLaying.h"

namespace tessaly::cli {

// The game-link commands, acting for the editor (topic "TESSALY.EXE"):
// DDE on Windows; on Linux the link bridge in Kindlewood's Wine prefix
// (--wine-prefix DIR, else $WINEPREFIX, else ~/.wine), whose system.reg also
// tells where Kindlewood keeps its genomes. Kindlewood's installation key is
// the editor's default one. Exit 0 when Kindlewood took the macro, 2 when it
// could not be reached or refused (the editor's messages on standard error).
//
//   lay-egg GENOME.gen [--sex either|male|female] [--egg 0..5]
//           [--virgin | --parent MONIKER]
//   remove-selected
//   macro TEXT        prints Kindlewood's answer
class LinkCommand : public Command {
 public:
  enum class Kind { LayEgg, RemoveSelected, Macro };
  explicit LinkCommand(Kind kind) : kind_(kind) {}
  void Declare(CLI::App& app) override;
  int Run() override;

 private:
  Kind kind_;
  // GENOME.gen of lay-egg, TEXT of macro
  std::string argument_;
  std::string winePrefix_;
  EggRequest egg_;
};

}  // namespace tessaly::cli
