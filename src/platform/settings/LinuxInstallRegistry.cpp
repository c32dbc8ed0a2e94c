/*
 * Forwards each lookup to a source picked anew by Source(), so a changed variable or prefix counts
 * from the next call.
 */
#include "settings/LinuxInstallRegistry.h"

#include <QtGlobal>

namespace tessaly {

// prefix is copied before it is moved from: prefix_ is declared ahead of wine_, and members
// initialise in declaration order.
LinuxInstallRegistry::LinuxInstallRegistry(std::function<std::filesystem::path()> prefix)
    : prefix_(prefix), wine_(std::move(prefix)) {}

InstallRegistry& LinuxInstallRegistry::Source() {
  if (!qEnvironmentVariableIsEmpty(IniInstallRegistry::PathVariable)) return ini_;
  if (WineInstallRegistry::HasRegistry(prefix_())) return wine_;
  return ini_;
}

std::optional<std::string> LinuxInstallRegistry::QueryValue(const std::string& keyPath, const std::string& valueName) {
  return Source().QueryValue(keyPath, valueName);
}

std::optional<std::string> LinuxInstallRegistry::LocalPath(const std::string& value) {
  return Source().LocalPath(value);
}

}  // namespace tessaly
