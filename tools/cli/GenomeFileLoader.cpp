#include "GenomeFileLoader.h"

#include <filesystem>
#include <system_error>

#include "app/FileIO.h"
#include "app/Formatting.h"
#include "app/UserPrompts.h"
#include "genome/Genome.h"

namespace tessaly::cli {

LoadStatus GenomeFileLoader::Load(const std::string& path, Genome& genome) {
  genome.Clear();
  const std::filesystem::path file = PathFromText(path);
  std::error_code error;
  if (!std::filesystem::exists(file, error)) {
    prompts_.ShowError(MissingFileText(path));
    return LoadStatus::NotLoaded;
  }
  const ReadResult read = ReadWholeFile(file, Genome::ImageSize);
  if (read.tooLong) {
    prompts_.ShowError(TooLongText());
    return LoadStatus::NotLoaded;
  }
  if (read.error) {
    prompts_.ShowRunError(read.error.number, read.error.description, "Error reading file '" + path + "'");
    return LoadStatus::NotLoaded;
  }
  genome.LoadImage(read.bytes.data(), read.bytes.size());
  return genome.ParseGenome(prompts_) == ParseOutcome::Complete ? LoadStatus::Complete : LoadStatus::Stopped;
}

std::string GenomeFileLoader::MissingFileText(const std::string& path) { return "Can't find file '" + path + "'"; }

std::string GenomeFileLoader::TooLongText() {
  // The limit in the message is the image less its final byte.
  return "File exceeds maximum length for genome (" + WithLeadingBlank(Genome::ImageSize - 1) + " bytes)" + CrLf +
         "Operation aborted";
}

}  // namespace tessaly::cli
