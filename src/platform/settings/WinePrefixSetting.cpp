/*
 * Reads the stored Wine prefix choice and resolves it; an empty or missing preference ends at the
 * default of WinePrefix::OrDefault.
 */
#include "settings/WinePrefixSetting.h"

#include "link/WinePrefix.h"
#include "settings/SettingsStore.h"

namespace tessaly::WinePrefixSetting {

std::string Read(SettingsStore& settings) { return settings.Read("Tessaly", "Preferences", Key, ""); }

std::filesystem::path Effective(SettingsStore& settings) { return WinePrefix::OrDefault(Read(settings)); }

}  // namespace tessaly::WinePrefixSetting
