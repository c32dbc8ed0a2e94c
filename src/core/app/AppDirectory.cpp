/*
 * Chooses the program directory and fills a per-user one with the defaults it lacks.
 * LocateAppDirectory returns the first candidate that qualifies, and only the per-user choice runs
 * SeedMissingFiles.
 */
#include "app/AppDirectory.h"

#include <system_error>

#include "app/FileIO.h"

namespace tessaly {

namespace fs = std::filesystem;

bool SeedMissingFiles(const fs::path& from, const fs::path& to) {
  std::error_code error;
  if (!fs::is_directory(from, error)) return false;
  bool complete = true;
  fs::recursive_directory_iterator entries(from, fs::directory_options::skip_permission_denied, error);
  if (error) return false;
  for (const fs::recursive_directory_iterator end; entries != end; entries.increment(error)) {
    if (error) return false;
    const fs::path relative = entries->path().lexically_relative(from);
    const fs::path target = to / relative;
    std::error_code itemError;
    if (entries->is_directory(itemError)) {
      // Makes empty directories too; one that already exists is not an error.
      fs::create_directories(target, itemError);
      if (itemError) complete = false;
      continue;
    }
    if (!entries->is_regular_file(itemError)) continue;
    // A file the user already has, in whatever case, is left alone.
    if (fs::exists(FindIgnoringCase(target.parent_path(), PathText(target.filename())), itemError)) continue;
    fs::create_directories(target.parent_path(), itemError);
    // A failed item only clears the flag, so the remaining files still get their copy.
    if (itemError || CopyFileAtomically(entries->path(), target)) complete = false;
  }
  return complete;
}

fs::path LocateAppDirectory(const AppDirectoryInputs& inputs) {
  if (!inputs.home.empty()) return inputs.home;

  const fs::path& executable = inputs.executableDirectory;
  std::error_code error;
  if (fs::is_regular_file(FindIgnoringCase(executable, "chemicals.def"), error)) return executable;

  if (inputs.userDataDirectory.empty()) return executable;
  const fs::path& userDirectory = inputs.userDataDirectory;
  fs::create_directories(userDirectory, error);
  if (error || !fs::is_directory(userDirectory, error)) return executable;

  // With the executable in /opt/app/bin this gives /opt/app/share/tessaly.
  const fs::path installed = (executable / ".." / "share" / "tessaly").lexically_normal();
  // The result is ignored on purpose: the user directory is returned even if the installed
  // defaults are absent or only partly copied.
  SeedMissingFiles(installed, userDirectory);
  return userDirectory;
}

}  // namespace tessaly
