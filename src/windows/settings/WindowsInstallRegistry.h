#pragma once

#include "settings/InstallRegistry.h"

namespace tessaly {

// Kindlewood's installation entries from the Windows registry: RegOpenKeyA on
// HKEY_LOCAL_MACHINE, then RegQueryValueExA into a 100-byte buffer. A value
// that does not fit with its terminating zero counts as missing.
class WindowsInstallRegistry : public InstallRegistry {
 public:
  std::optional<std::string> QueryValue(const std::string& keyPath, const std::string& valueName) override;
};

}  // namespace tessaly
