#include "app/GenomePathCheck.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "app/FileIO.h"
#include "app/Formatting.h"

namespace tessaly {

namespace fs = std::filesystem;

namespace {

// What a name that is not UTF-8 has become once it was read as UTF-8 (the
// command line and drops reach the program as characters): every byte that
// was not is now U+FFFD, so the name no longer finds the file.
constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

}  // namespace

std::string GenomePathCheck::ProblemWith(const std::string& path) {
  const fs::path file = PathFromText(path);
  std::string extension = PathText(file.extension());
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension != ".gen") return "'" + path + "' is not a genome file. Tessaly opens genome files (*.gen).";
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  const std::string cannotOpen = "Cannot open '" + path + "': ";
  if (status.type() == fs::file_type::not_found) {
    if (path.find(ReplacementCharacter) != std::string::npos) {
      return cannotOpen +
             "the file name holds bytes that are not UTF-8, and they were lost on the way to Tessaly. "
             "Rename the file and open it again.";
    }
    return cannotOpen + "the file does not exist.";
  }
  // A loop of symbolic links, a folder that may not be entered, a name too
  // long: the system's own reason.
  if (error) return cannotOpen + IoError::FromErrorCode(error).description + ".";
  if (!fs::is_regular_file(status)) return cannotOpen + "it is not a file.";
  return {};
}

std::string GenomePathCheck::OneAtATime(const std::vector<std::string>& ignored) {
  // A long list would make a message box taller than the screen.
  constexpr std::size_t MostNamed = 5;
  std::string text = "Tessaly opens one genome at a time. Not opened:";
  const std::size_t named = ignored.size() > MostNamed + 1 ? MostNamed : ignored.size();
  for (std::size_t i = 0; i < named; ++i) text += "\r\n" + ignored[i];
  if (named < ignored.size()) {
    text += "\r\nand" + WithLeadingBlank(static_cast<long long>(ignored.size() - named)) + " more.";
  }
  return text;
}

}  // namespace tessaly
