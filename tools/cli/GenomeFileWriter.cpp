#include "GenomeFileWriter.h"

#include "Command.h"
#include "app/UserPrompts.h"
#include "genome/Genome.h"
#include "genome/GenomeFile.h"

namespace tessaly::cli {

int GenomeFileWriter::Write(const Genome& genome, const std::string& path) {
  if (genome.GeneCount == 0) {
    prompts_.ShowError("No genome to save!");
    return ExitStatus::Stopped;
  }
  const GenomeFile::WriteResult result = GenomeFile::Write(path, genome);
  prompts_.Show(result.messages);
  if (result.written) return ExitStatus::Ok;
  // Too large for the image is a limit of the genome; anything else is the file.
  return result.tooLarge ? ExitStatus::Stopped : ExitStatus::Failed;
}

}  // namespace tessaly::cli
