/*
 * Moves whole genome files between disk and a Genome, and words the messages for what goes wrong.
 * Load chains the steps: Read fetches and vets the bytes, the genome takes them into its image,
 * and its parser fills the gene slots. Write runs the other way and goes to the disk only once the
 * serialised image is known to fit. Failures come back as messages in the result structs, whose
 * flags or status tell how far the work got.
 */
#include "genome/GenomeFile.h"

#include <filesystem>
#include <system_error>

#include "app/Formatting.h"

namespace tessaly::GenomeFile {

ReadResult Read(const std::string& path) {
  ReadResult result;
  const std::filesystem::path file = PathFromText(path);
  std::error_code error;
  if (!std::filesystem::exists(file, error)) {
    // "Can't find" only when nothing is there; a folder that may not be
    // entered or a loop of links is a different fault.
    if (error) {
      result.messages.push_back(UserPrompts::RunError(error.value(), error.message(), ErrorReadingFile(path)));
    } else {
      result.messages.push_back({CantFindFile(path), MessageCode::Stop});
    }
    return result;
  }
  // The limit is the full image size, so bytes that pass it fit LoadImage without being cut.
  tessaly::ReadResult read = ReadWholeFile(file, Genome::ImageSize);
  if (read.tooLong) {
    result.messages.push_back({FileTooLong(), MessageCode::Stop});
    return result;
  }
  if (read.error) {
    result.messages.push_back(UserPrompts::RunError(read.error.number, read.error.description, ErrorReadingFile(path)));
    return result;
  }
  result.read = true;
  result.bytes = std::move(read.bytes);
  return result;
}

LoadResult Load(const std::string& path, Genome& genome, ParseProgress* progress, const BeforeParse& beforeParse) {
  LoadResult result;
  // Cleared before the file is read, so a failed read leaves an empty genome and not the previous
  // one.
  genome.Clear();
  ReadResult read = Read(path);
  result.messages = std::move(read.messages);
  if (!read.read) return result;
  genome.LoadImage(read.bytes.data(), read.bytes.size());
  // Reached only after a successful read; a missing or overlong file returns above without calling
  // it.
  if (beforeParse) beforeParse();
  ParseResult parse = genome.ParseGenome(progress);
  result.messages.insert(result.messages.end(), parse.messages.begin(), parse.messages.end());
  result.status = parse.outcome == ParseOutcome::Complete ? LoadStatus::Complete : LoadStatus::Stopped;
  return result;
}

WriteResult Write(const std::string& path, const Genome& genome) {
  WriteResult result;
  const GenomeImageResult image = genome.SerialiseGenome();
  result.bytesNeeded = image.bytesNeeded;
  if (!image.fits) {
    result.tooLarge = true;
    result.messages.push_back({GenomeText::TooLargeToSave(image.bytesNeeded), MessageCode::Stop});
    return result;
  }
  // The whole array goes out, including the zeros after the genes, so the file size does not
  // depend on how many genes there are. An IoError that tests true means failure.
  if (const IoError error = WriteFileAtomically(PathFromText(path), Bytes(image.image.begin(), image.image.end()))) {
    result.messages.push_back({ErrorOpeningFile(path, error), MessageCode::Information});
    return result;
  }
  result.written = true;
  return result;
}

std::string CantFindFile(const std::string& path) { return "Can't find file '" + path + "'"; }

std::string FileTooLong() {
  // The limit the message names is the image less its final byte.
  return "File exceeds maximum length for genome (" + WithLeadingBlank(Genome::ImageSize - 1) + " bytes)" + CrLf +
         "Operation aborted";
}

std::string ErrorReadingFile(const std::string& path) { return "Error reading genome file '" + path + "'"; }

std::string ErrorOpeningFile(const std::string& path, const IoError& error) {
  return std::string("Error opening file:") + CrLf + path + CrLf + "Description: Error ID" +
         WithLeadingBlank(error.number) + " (" + error.description + ")";
}

}  // namespace tessaly::GenomeFile
