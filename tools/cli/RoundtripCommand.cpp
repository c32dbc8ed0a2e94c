/*
 * Loads a genome file and writes the kept genes to a second file. Both steps report to the same
 * prompts, and their two results are merged into one exit status.
 */
#include "RoundtripCommand.h"

#include <CLI/CLI.hpp>

#include "GenomeFileLoader.h"
#include "GenomeFileWriter.h"
#include "StderrPrompts.h"
#include "genome/Genome.h"

namespace tessaly::cli {

void RoundtripCommand::Declare(CLI::App& app) {
  app.description("Loads a genome as the editor loads it and writes it back (the genome file only).");
  app.footer(
      "Messages the editor would show go to standard error, one per line.\n"
      "Exit 0: loaded completely (out-of-range bytes folded or not); 1: the parse stopped early, OUT holds\n"
      "the genes read before the stop; 2: nothing was loaded, or OUT could not be written (it is then left\n"
      "as it was).");
  app.add_option("IN.gen", in_, "the genome file to load")->required();
  app.add_option("OUT.gen", out_, "the genome file to write")->required();
}

int RoundtripCommand::Run() {
  StderrPrompts prompts;
  Genome genome;
  const LoadStatus status = GenomeFileLoader(prompts).Load(in_, genome);
  if (status == LoadStatus::NotLoaded) return ExitStatus::Failed;

  const int written = GenomeFileWriter(prompts).Write(genome, out_);
  // The writer's failure comes before the load status: a stopped parse that kept no gene ends
  // here, as the writer refuses an empty genome.
  if (written != ExitStatus::Ok) return written;
  // The file is written by now, so Stopped tells that it holds just part of the input.
  return status == LoadStatus::Complete ? ExitStatus::Ok : ExitStatus::Stopped;
}

}  // namespace tessaly::cli
