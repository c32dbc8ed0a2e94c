/*
 * Creates a new genome in memory and writes it to the given path, with the writer's status as the
 * exit status.
 */
#include "NewCommand.h"

#include <CLI/CLI.hpp>

#include "GenomeFileWriter.h"
#include "StderrPrompts.h"
#include "captions/CaptionTable.h"
#include "genome/GeneFactory.h"
#include "genome/Genome.h"

namespace tessaly::cli {

void NewCommand::Declare(CLI::App& app) {
  app.description("Writes the genome that \"New Genome\" followed by \"Save Genome As\" writes.");
  app.add_option("OUT.gen", path_, "the genome file to write")->required();
}

int NewCommand::Run() {
  StderrPrompts prompts;
  Genome genome;
  CaptionTable captions;
  // The captions are filled only for this call and then dropped.
  CreateNewGenome(genome, captions, prompts);
  return GenomeFileWriter(prompts).Write(genome, path_);
}

}  // namespace tessaly::cli
