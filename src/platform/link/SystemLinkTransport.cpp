/*
 * Chooses the link transport at compile time: DDE on Windows, the bridge elsewhere.
 */
#include "link/SystemLinkTransport.h"

#ifdef _WIN32
#include "link/DdeLinkTransport.h"
#else
#include "app/FileIO.h"
#include "link/BridgeLinkTransport.h"
#include "settings/WinePrefixSetting.h"
#endif

namespace tessaly {

#ifdef _WIN32
std::unique_ptr<LinkTransport> MakeSystemLinkTransport(SettingsStore&) {
  return std::make_unique<DdeLinkTransport>();
}
#else
std::unique_ptr<LinkTransport> MakeSystemLinkTransport(SettingsStore& settings) {
  // The lambda keeps a reference to settings, so the store must outlive every call the transport
  // makes to it.
  return std::make_unique<BridgeLinkTransport>(
      [&settings] { return BridgeSettings::ForPrefix(PathText(WinePrefixSetting::Effective(settings))); });
}
#endif

}  // namespace tessaly
