#include "GenomeFileLoader.h"

#include "app/FileIO.h"
#include "genome/Genome.h"
#include "genome/GenomeFile.h"

namespace tessaly::cli {

LoadStatus GenomeFileLoader::Load(const std::string& path, Genome& genome) {
  genome.Clear();
  Bytes bytes;
  if (!GenomeFile::Read(path, bytes, prompts_)) return LoadStatus::NotLoaded;
  genome.LoadImage(bytes.data(), bytes.size());
  return genome.ParseGenome(prompts_) == ParseOutcome::Complete ? LoadStatus::Complete : LoadStatus::Stopped;
}

}  // namespace tessaly::cli
