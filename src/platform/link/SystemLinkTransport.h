#pragma once

#include <memory>

#include "link/LinkTransport.h"

namespace tessaly {

class SettingsStore;

// The editor's link to Kindlewood: DDE on Windows; on Linux the link bridge
// in the Wine prefix of the preferences (asked at every conversation).
std::unique_ptr<LinkTransport> MakeSystemLinkTransport(SettingsStore& settings);

}  // namespace tessaly
