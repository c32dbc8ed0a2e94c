/*
 * Loads a genome file, shows its messages whatever the outcome, and maps the result to the tool's
 * own LoadStatus.
 */
#include "GenomeFileLoader.h"

#include "app/UserPrompts.h"
#include "genome/Genome.h"
#include "genome/GenomeFile.h"

namespace tessaly::cli {

LoadStatus GenomeFileLoader::Load(const std::string& path, Genome& genome) {
  const GenomeFile::LoadResult result = GenomeFile::Load(path, genome);
  prompts_.Show(result.messages);
  switch (result.status) {
    case GenomeFile::LoadStatus::Complete:
      return LoadStatus::Complete;
    case GenomeFile::LoadStatus::Stopped:
      return LoadStatus::Stopped;
    case GenomeFile::LoadStatus::NotLoaded:
      break;
  }
  // Stands after the switch so that a status without a case also counts as not loaded.
  return LoadStatus::NotLoaded;
}

}  // namespace tessaly::cli
