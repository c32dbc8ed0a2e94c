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
  // Paths are kept and compared with the system's own separators, so a file
  // named with '/' and with a backslash on Windows is one entry.
  void Load();
  // Puts the path first (moving it up when it is listed already).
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
