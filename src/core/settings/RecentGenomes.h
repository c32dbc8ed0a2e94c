#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tessaly {

class SettingsStore;

// The genome files opened or saved last, newest first, kept in the settings
// store (application "Tessaly", section "Recent Genomes", keys "File1" to
// "File8") so that they outlive the run. Every change is stored at once.
class RecentGenomes {
 public:
  static constexpr std::size_t MaxFiles = 8;

  explicit RecentGenomes(SettingsStore& store);

  // Reads the list from the store; empty and repeated entries are dropped.
  // Paths are kept and compared with the system's own separators, and
  // compared as the system matches file names (SamePathText), so that on
  // Windows a file named with '/' or a backslash, in capitals or in small
  // letters, is one entry.
  void Load();
  // Puts the path first, spelled as given (moving it up, in place of its
  // earlier spelling, when it is listed already).
  void Add(const std::string& path);
  // Drops the path from the list.
  void Remove(const std::string& path);

  const std::vector<std::string>& Files() const { return files_; }

 private:
  void Store();

  SettingsStore& store_;
  std::vector<std::string> files_;
};

namespace RecentText {
inline constexpr const char* Section = "Recent Genomes";
// The message for a listed genome whose file is gone.
std::string FileGone(const std::string& path);
}  // namespace RecentText

}  // namespace tessaly
