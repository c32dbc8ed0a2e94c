#include "settings/RegistryAccess.h"

#include <cstddef>
#include <iterator>
#include <optional>
#include <utility>

#include "app/Formatting.h"
#include "app/UserPrompts.h"
#include "settings/InstallRegistry.h"
#include "settings/SettingsStore.h"

namespace tessaly {

namespace {

constexpr const char* SettingsApplication = "Tessaly";
constexpr const char* Section = "Preferences";

constexpr const char* UseDefaultCaptionsKey = "Use Default Captions";
constexpr const char* CompanyKey = "Company";
constexpr const char* ProductKey = "Product";
constexpr const char* VersionKey = "Version";
constexpr const char* InstalledKey = "Installed";

// The lookup reads into a buffer of this many bytes, terminating zero included.
constexpr std::size_t InstallValueBuffer = 100;

// Cuts the text before its first control character (code below 32).
std::string UpToFirstControl(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) < 32) return text.substr(0, i);
  }
  return text;
}

}  // namespace

RegistryAccess::RegistryAccess(SettingsStore& settings, InstallRegistry& registry)
    : settings_(settings), registry_(registry) {}

void RegistryAccess::ReadSettings() {
  const Preferences defaults;
  prefs.UseDefaultCaptions =
      settings_.Read(SettingsApplication, Section, UseDefaultCaptionsKey, defaults.UseDefaultCaptions);
  prefs.Company = settings_.Read(SettingsApplication, Section, CompanyKey, defaults.Company);
  prefs.Version = settings_.Read(SettingsApplication, Section, VersionKey, defaults.Version);
  prefs.Product = settings_.Read(SettingsApplication, Section, ProductKey, defaults.Product);
}

bool RegistryAccess::WriteSettings(UserPrompts& prompts) {
  const std::pair<const char*, const std::string*> values[] = {
      {UseDefaultCaptionsKey, &prefs.UseDefaultCaptions},
      {CompanyKey, &prefs.Company},
      {VersionKey, &prefs.Version},
      {ProductKey, &prefs.Product},
  };
  for (const auto& [key, value] : values) {
    const IoError error = settings_.Write(SettingsApplication, Section, key, *value);
    if (error) {
      // Reported once; the remaining keys are not attempted.
      prompts.ShowRunError(error.number, error.description, "Error saving registry settings");
      return false;
    }
  }
  return true;
}

std::string RegistryAccess::KeyPath() const {
  // A registry key path: always backslashes, whatever the platform.
  return "Software\\" + prefs.Company + "\\" + prefs.Product + "\\" + prefs.Version;
}

std::string RegistryAccess::ReadInstallValue(const std::string& valueName) {
  const std::optional<std::string> value = registry_.QueryValue(KeyPath(), valueName);
  if (!value) return Error;
  // The value and its terminating zero must fit the lookup buffer.
  if (value->size() + 1 > InstallValueBuffer) return Error;
  const std::size_t zero = value->find('\0');
  const std::optional<std::string> local = registry_.LocalPath(zero == std::string::npos ? *value : value->substr(0, zero));
  return local ? *local : Error;
}

std::string RegistryAccess::DefaultingText() {
  return std::string("Error reading registry key -- defaulting") + CrLf + "to current directory.";
}

std::string RegistryAccess::NormaliseDirectory(const std::string& text, char separator) {
  std::string directory = UpToFirstControl(text);
  if (directory.empty() || directory.back() != separator) directory += separator;
  return directory;
}

std::string ReadSettingsErrorText() {
  return "Error reading registry settings -- using the defaults";
}

std::string WelcomeText() {
  static const char* const lines[] = {
      "Welcome to the Tessaly!",
      "",
      "Please note that you can get help on the Tessaly using",
      "the F1 key. There is a substantial amount of information",
      "there specifically designed to help beginners. All you need",
      "is a little patience. (Nature took 3.7 billion years to come",
      "up with us, after all!) Enjoy!",
  };
  std::string text;
  for (std::size_t i = 0; i < std::size(lines); ++i) {
    if (i > 0) text += CrLf;
    text += lines[i];
  }
  return text;
}

void ShowWelcome(SettingsStore& settings, UserPrompts& prompts) {
  // A store that cannot be read says nothing about the first run: no welcome,
  // and nothing is written into it. Where it can tell why, it is reported:
  // the preferences then take their defaults.
  const SettingsStore::Checked installed = settings.ReadChecked(SettingsApplication, Section, InstalledKey, "no");
  if (installed.failed) {
    if (installed.error) {
      prompts.ShowRunError(installed.error.number, installed.error.description, ReadSettingsErrorText());
    }
    return;
  }
  if (installed.value == "no") prompts.ShowInfo(WelcomeText());
  // A failed write is ignored: the welcome then simply shows again next time.
  (void)settings.Write(SettingsApplication, Section, InstalledKey, "yes");
}

}  // namespace tessaly
