#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "settings/InstallRegistry.h"

namespace tessaly {

// Kindlewood's installation entries in the Wine prefix it runs in: read from
// the prefix's system.reg (HKEY_LOCAL_MACHINE) at every lookup, the key also
// looked for under Software\Wow6432Node (a 32-bit installation in a 64-bit
// prefix). Directories map their drive letter through the prefix's
// dosdevices/ links, each folder name matched ignoring case, as Wine does.
// Wine writes system.reg about every 30 seconds and when its server stops,
// so a new entry can take that long to show.
class WineInstallRegistry : public InstallRegistry {
 public:
  // `prefix` is asked at every lookup, so a changed prefix counts at once.
  explicit WineInstallRegistry(std::function<std::filesystem::path()> prefix);

  std::optional<std::string> QueryValue(const std::string& keyPath, const std::string& valueName) override;
  std::optional<std::string> LocalPath(const std::string& value) override;

  // Whether the prefix has a registry at all.
  static bool HasRegistry(const std::filesystem::path& prefix);

 private:
  std::function<std::filesystem::path()> prefix_;
};

}  // namespace tessaly
