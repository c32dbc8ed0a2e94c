#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "Command.h"

namespace tessaly {
class CaptionTable;
class Genome;
}  // namespace tessaly

namespace tessaly::cli {

class StderrPrompts;

// tessaly-cli dump [--json] IN.gen: the genes of a genome, either as the
// six columns of the gene list (one tab-separated line per gene) or as JSON
// with every header and payload member.
class DumpCommand : public Command {
 public:
  // The program directory is looked for only when the command runs.
  explicit DumpCommand(std::function<std::filesystem::path()> findProgramDirectory)
      : findProgramDirectory_(std::move(findProgramDirectory)) {}

  void Declare(CLI::App& app) override;
  int Run() override;

 private:
  // Reads IN's ".gno" file when there is one; one that cannot be read is
  // reported, and what was read before the damage is kept.
  static void LoadCaptions(const std::string& genomePath, CaptionTable& captions, StderrPrompts& prompts);
  std::string GeneListText(const Genome& genome, const CaptionTable& captions, StderrPrompts& prompts) const;
  static std::string JsonText(Genome& genome, const StderrPrompts& prompts);

  std::function<std::filesystem::path()> findProgramDirectory_;
  std::filesystem::path programDirectory_;
  bool json_ = false;
  std::string path_;
};

}  // namespace tessaly::cli
