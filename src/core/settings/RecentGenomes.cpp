#include "settings/RecentGenomes.h"

#include <algorithm>

#include "app/FileIO.h"
#include "settings/SettingsStore.h"

namespace tessaly {

namespace {

constexpr const char* RecentApplication = "Tessaly";

// Keys count from 1: index 0 gives "File1" and index 7 gives "File8".
std::string KeyOf(std::size_t index) { return "File" + std::to_string(index + 1); }

auto SameFileAs(const std::string& path) {
  return [&path](const std::string& listed) { return SamePathText(listed, path); };
}

}  // namespace

std::string RecentText::FileGone(const std::string& path) {
  return "The genome file '" + path + "' no longer exists. It has been removed from the Recent Genomes list.";
}

RecentGenomes::RecentGenomes(SettingsStore& store) : store_(store) {}

void RecentGenomes::Load() {
  files_.clear();
  for (std::size_t i = 0; i < MaxFiles; ++i) {
    // A list written with other separators names the same files.
    std::string path = NativeSeparators(store_.Read(RecentApplication, RecentText::Section, KeyOf(i), ""));
    if (path.empty() || std::any_of(files_.begin(), files_.end(), SameFileAs(path))) continue;
    files_.push_back(std::move(path));
  }
}

void RecentGenomes::Add(const std::string& given) {
  if (given.empty()) return;
  const std::string path = NativeSeparators(given);
  // The spelling of the newest use replaces any other of the same file.
  files_.erase(std::remove_if(files_.begin(), files_.end(), SameFileAs(path)), files_.end());
  files_.insert(files_.begin(), path);
  if (files_.size() > MaxFiles) files_.resize(MaxFiles);
  Store();
}

void RecentGenomes::Remove(const std::string& path) {
  const std::string native = NativeSeparators(path);
  const auto kept = std::remove_if(files_.begin(), files_.end(), SameFileAs(native));
  if (kept == files_.end()) return;
  files_.erase(kept, files_.end());
  Store();
}

// Keys past the end of the list are overwritten with empty text, which Load skips; otherwise a
// removed path would come back on the next run.
void RecentGenomes::Store() {
  // The list is a convenience: a store that cannot be written loses it
  // silently, as the welcome flag is.
  for (std::size_t i = 0; i < MaxFiles; ++i) {
    (void)store_.Write(RecentApplication, RecentText::Section, KeyOf(i), i < files_.size() ? files_[i] : std::string());
  }
}

}  // namespace tessaly
