#include "NewCommand.h"

#include "GenomeFileWriter.h"
#include "StderrPrompts.h"
#include "captions/CaptionTable.h"
#include "genome/GeneFactory.h"
#include "genome/Genome.h"

namespace tessaly::cli {

int NewCommand::Run(const std::vector<std::string>& args) {
  if (args.size() != 1) return ExitStatus::BadArguments;
  StderrPrompts prompts;
  Genome genome;
  CaptionTable captions;
  CreateNewGenome(genome, captions, prompts);
  return GenomeFileWriter(prompts).Write(genome, args[0]);
}

}  // namespace tessaly::cli
