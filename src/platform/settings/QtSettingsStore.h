#pragma once

#include <string>

#include "settings/SettingsStore.h"

namespace tessaly {

// The per-user preferences in QSettings: organisation "Tessaly", the
// application argument names the QSettings application, the section is the
// group, in QSettings' default format: the native one (an INI file under
// the user's configuration directory on Linux, the registry under
// HKEY_CURRENT_USER\Software\Tessaly on Windows) unless a test chose INI
// files.
class QtSettingsStore : public SettingsStore {
 public:
  QtSettingsStore() = default;

  std::string Read(const std::string& application, const std::string& section, const std::string& key,
                   const std::string& defaultValue) override;
  Checked ReadChecked(const std::string& application, const std::string& section, const std::string& key,
                      const std::string& defaultValue) override;
  IoError Write(const std::string& application, const std::string& section, const std::string& key,
                const std::string& value) override;

  static constexpr const char* Organisation = "Tessaly";
};

}  // namespace tessaly
