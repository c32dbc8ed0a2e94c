/*
 * Finds the caption file belonging to a genome path and reads it into the table.
 */
#include "OwnCaptionFile.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "captions/CaptionFile.h"
#include "captions/CaptionStore.h"

namespace tessaly::cli {

IoError ReadOwnCaptionFile(const std::string& genomePath, CaptionTable& captions) {
  const std::optional<std::string> captionPath = CaptionStore::GenomeCaptionPath(genomePath);
  if (!captionPath) return {};
  std::error_code existsError;
  // Only a clear "not there" ends quietly; when the check itself fails, Read runs and reports the
  // error.
  if (!std::filesystem::exists(PathFromText(*captionPath), existsError) && !existsError) return {};
  return CaptionFile::Read(PathFromText(*captionPath), captions);
}

}  // namespace tessaly::cli
