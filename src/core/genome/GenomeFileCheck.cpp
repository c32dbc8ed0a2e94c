/*
 * Screens a path by its extension and its file status, without opening the file, and words the
 * refusals.
 */
#include "genome/GenomeFileCheck.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "app/FileIO.h"

namespace tessaly {

namespace fs = std::filesystem;

std::string GenomeFileCheck::ProblemWith(const std::string& path) {
  const fs::path file = PathFromText(path);
  std::string extension = PathText(file.extension());
  // Lowered so that ".GEN" passes too; the unsigned char parameter matters because tolower is
  // undefined for negative values other than EOF.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension != ".gen") return "'" + path + "' is not a genome file. Tessaly opens genome files (*.gen).";
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  if (!fs::exists(status)) return "Cannot open '" + path + "': the file does not exist.";
  // Stops a folder called "old.gen", which passes both tests above.
  if (!fs::is_regular_file(status)) return "Cannot open '" + path + "': it is not a file.";
  return {};
}

std::string GenomeFileCheck::OneAtATime(const std::vector<std::string>& ignored) {
  std::string text = "Tessaly opens one genome at a time. Not opened:";
  for (const std::string& name : ignored) text += "\r\n" + name;
  return text;
}

}  // namespace tessaly
