/*
 * Loads one genome, writes it out again and folds both results into one exit status. A partly read
 * genome is still written; a failed write outranks the early stop, which is reported only once the
 * file is saved.
 */
#include "RoundtripCommand.h"

#include "GenomeFileLoader.h"
#include "GenomeFileWriter.h"
#include "StderrPrompts.h"
#include "genome/Genome.h"

namespace tessaly::cli {

int RoundtripCommand::Run(const std::vector<std::string>& args) {
  if (args.size() != 2) return ExitStatus::BadArguments;
  StderrPrompts prompts;
  Genome genome;
  const LoadStatus status = GenomeFileLoader(prompts).Load(args[0], genome);
  if (status == LoadStatus::NotLoaded) return ExitStatus::Failed;

  const int written = GenomeFileWriter(prompts).Write(genome, args[1]);
  if (written != ExitStatus::Ok) return written;
  return status == LoadStatus::Complete ? ExitStatus::Ok : ExitStatus::Stopped;
}

}  // namespace tessaly::cli
