#pragma once

#include <filesystem>
#include <string>

#include "settings/Preferences.h"

namespace tessaly {

class InstallRegistry;
class SettingsStore;
class UserPrompts;

// Despite its name, this is not only the Windows registry: it holds the
// program's preferences (read from and written to the settings store) and
// looks up Kindlewood's installation (through InstallRegistry: the Windows
// registry, a Wine prefix's system.reg or the stand-in file). It also makes
// the installation key from the preferences and tidies the directories read
// from there.
class RegistryAccess {
 public:
  RegistryAccess(SettingsStore& settings, InstallRegistry& registry);

  Preferences prefs;

  // Reads the four preferences with their defaults.
  void ReadSettings();
  // Writes them; on failure shows "Error saving registry settings" and returns false.
  bool WriteSettings(UserPrompts& prompts);

  // "Software\<Company>\<Product>\<Version>" from the preferences in memory.
  std::string KeyPath() const;
  // The value's text, or "<<ERROR>>" when it is missing or does not fit the
  // 100-byte buffer with its terminating zero.
  std::string ReadInstallValue(const std::string& valueName);

  static constexpr const char* Error = "<<ERROR>>";
  // Told when the genetics directory cannot be looked up and the program
  // directory is used instead.
  static std::string DefaultingText();
  // Cut at the first control character; make sure it ends with the
  // separator (the native one unless told otherwise).
  static std::string NormaliseDirectory(
      const std::string& text, char separator = static_cast<char>(std::filesystem::path::preferred_separator));

  SettingsStore& settings() { return settings_; }

 private:
  SettingsStore& settings_;
  InstallRegistry& registry_;
};

// The first-run welcome: shown once while the "Installed" setting is "no".
// Start-up reads the store here first: a store that cannot be read is
// reported (ReadSettingsErrorText) when it says why.
void ShowWelcome(SettingsStore& settings, UserPrompts& prompts);
std::string ReadSettingsErrorText();
std::string WelcomeText();

}  // namespace tessaly
