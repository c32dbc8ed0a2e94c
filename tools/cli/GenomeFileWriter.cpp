#include "GenomeFileWriter.h"

#include "Command.h"
#include "app/FileIO.h"
#include "app/Formatting.h"
#include "app/UserPrompts.h"
#include "genome/Genome.h"

namespace tessaly::cli {

int GenomeFileWriter::Write(Genome& genome, const std::string& path) {
  if (genome.GeneCount == 0) {
    prompts_.ShowError("No genome to save!");
    return ExitStatus::Stopped;
  }
  if (!genome.SerialiseGenome()) {
    prompts_.ShowError(GenomeText::TooLargeToSave(genome.SerialisedSize()));
    return ExitStatus::Stopped;
  }
  const Bytes bytes(genome.GenomeImage.begin(), genome.GenomeImage.end());
  if (const IoError error = WriteFileAtomically(PathFromText(path), bytes)) {
    prompts_.ShowInfo(std::string("Error opening file:") + CrLf + path);
    return ExitStatus::Failed;
  }
  return ExitStatus::Ok;
}

}  // namespace tessaly::cli
