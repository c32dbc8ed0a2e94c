#pragma once

#include <filesystem>
#include <string>

namespace tessaly {

class SettingsStore;

// The Wine prefix Kindlewood runs in, a preference of the Linux editor
// ("Wine Prefix" under "Preferences"): empty means $WINEPREFIX, else ~/.wine.
namespace WinePrefixSetting {
inline constexpr const char* Key = "Wine Prefix";
std::string Read(SettingsStore& settings);
// The prefix in use: the stored one, else the default.
std::filesystem::path Effective(SettingsStore& settings);
}  // namespace WinePrefixSetting

}  // namespace tessaly
