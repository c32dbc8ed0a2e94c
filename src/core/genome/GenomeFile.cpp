#include "genome/GenomeFile.h"

#include <filesystem>
#include <system_error>

#include "app/Formatting.h"
#include "app/UserPrompts.h"
#include "genome/Genome.h"

namespace tessaly::GenomeFile {

bool Read(const std::string& path, Bytes& bytes, UserPrompts& prompts) {
  const std::filesystem::path file = PathFromText(path);
  std::error_code error;
  if (!std::filesystem::exists(file, error)) {
    prompts.ShowError(CantFindFile(path));
    return false;
  }
  ReadResult read = ReadWholeFile(file, Genome::ImageSize);
  if (read.tooLong) {
    prompts.ShowError(FileTooLong());
    return false;
  }
  if (read.error) {
    prompts.ShowRunError(read.error.number, read.error.description, ErrorReadingFile(path));
    return false;
  }
  bytes = std::move(read.bytes);
  return true;
}

bool Write(const std::string& path, Genome& genome, UserPrompts& prompts) {
  if (!genome.SerialiseGenome()) {
    prompts.ShowError(GenomeText::TooLargeToSave(genome.SerialisedSize()));
    return false;
  }
  const Bytes image(genome.GenomeImage.begin(), genome.GenomeImage.end());
  if (WriteFileAtomically(PathFromText(path), image)) {
    prompts.ShowInfo(ErrorOpeningFile(path));
    return false;
  }
  return true;
}

std::string CantFindFile(const std::string& path) { return "Can't find file '" + path + "'"; }

std::string FileTooLong() {
  // The limit the message names is the image less its final byte.
  return "File exceeds maximum length for genome (" + WithLeadingBlank(Genome::ImageSize - 1) + " bytes)" + CrLf +
         "Operation aborted";
}

std::string ErrorReadingFile(const std::string& path) { return "Error reading genome file '" + path + "'"; }

std::string ErrorOpeningFile(const std::string& path) { return std::string("Error opening file:") + CrLf + path; }

}  // namespace tessaly::GenomeFile
