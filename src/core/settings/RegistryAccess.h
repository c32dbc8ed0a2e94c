#pragma once

#include <filesystem>
#include <string>

namespace tessaly {

class InstallRegistry;
class SettingsStore;
class UserPrompts;

// The program's preferences (application "Tessaly", section "Preferences").
struct Preferences {
  std::string UseDefaultCaptions = "0";
  std::string Company = "Quorrel";
  std::string Product = "Kindlewood";
  std::string Version = "1.0";

  bool ForcesDefaultCaptions() const { return UseDefaultCaptions == "1"; }
};

// Reads and writes the preferences and looks up Kindlewood's installation.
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
