#pragma once

#include <filesystem>
#include <functional>

#include "settings/IniInstallRegistry.h"
#include "settings/WineInstallRegistry.h"

namespace tessaly {

// Kindlewood's installation entries on Linux, in this order: the INI file
// named by KINDLEWOOD_REGISTRY when it is set; the system.reg of the Wine
// prefix Kindlewood runs in, when the prefix has one; else the INI file in
// the user's configuration directory.
class LinuxInstallRegistry : public InstallRegistry {
 public:
  explicit LinuxInstallRegistry(std::function<std::filesystem::path()> prefix);

  std::optional<std::string> QueryValue(const std::string& keyPath, const std::string& valueName) override;
  std::optional<std::string> LocalPath(const std::string& value) override;

 private:
  InstallRegistry& Source();

  std::function<std::filesystem::path()> prefix_;
  IniInstallRegistry ini_;
  WineInstallRegistry wine_;
};

}  // namespace tessaly
