/*
 * Builds the bridge transport around a callback that works out the bridge settings whenever it is
 * called, not at construction.
 */
#include "link/SystemLinkTransport.h"

#include "app/FileIO.h"
#include "link/BridgeLinkTransport.h"
#include "settings/WinePrefixSetting.h"

namespace tessaly {

std::unique_ptr<LinkTransport> MakeSystemLinkTransport(SettingsStore& settings) {
  // The callback captures the store by reference, so the store must outlive the transport.
  return std::make_unique<BridgeLinkTransport>(
      [&settings] { return BridgeSettings::ForPrefix(PathText(WinePrefixSetting::Effective(settings))); });
}

}  // namespace tessaly
