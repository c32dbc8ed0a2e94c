#include "GenomeFileWriter.h"

#include "Command.h"
#include "app/UserPrompts.h"
#include "genome/Genome.h"
#include "genome/GenomeFile.h"

namespace tessaly::cli {

int GenomeFileWriter::Write(Genome& genome, const std::string& path) {
  if (genome.GeneCount == 0) {
    prompts_.ShowError("No genome to save!");
    return ExitStatus::Stopped;
  }
  if (GenomeFile::Write(path, genome, prompts_)) return ExitStatus::Ok;
  // Too large for the image is a limit of the genome; anything else is the file.
  return genome.Overflowed() ? ExitStatus::Stopped : ExitStatus::Failed;
}

}  // namespace tessaly::cli
