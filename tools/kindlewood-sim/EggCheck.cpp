/*
 * Finds genome names with plain string searches: cuts out the text between the marker and the next
 * comma, splits it at spaces, and takes the word after each tokn.
 */
#include "EggCheck.h"

namespace kindlewood {

std::vector<std::string> GenomesNamedByEggMacro(const std::string& macro) {
  std::vector<std::string> names;
  const std::string marker = "new: gene";
  const std::size_t start = macro.find(marker);
  if (start == std::string::npos) return names;
  // The command runs to the next comma.
  const std::size_t end = macro.find(',', start);
  const std::string command = macro.substr(start + marker.size(), end == std::string::npos ? end : end - start - marker.size());
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < command.size()) {
    const std::size_t from = command.find_first_not_of(' ', at);
    if (from == std::string::npos) break;
    const std::size_t to = command.find(' ', from);
    words.push_back(command.substr(from, to == std::string::npos ? to : to - from));
    at = to == std::string::npos ? command.size() : to;
  }
  // Stopping one word early leaves a final tokn without a name ignored. The inner ++i steps over
  // the name, so "tokn tokn" gives one genome named tokn.
  for (std::size_t i = 0; i + 1 < words.size(); ++i) {
    if (words[i] == "tokn") names.push_back(words[++i]);
  }
  return names;
}

}  // namespace kindlewood
