#pragma once

#include <filesystem>
#include <string>

namespace tessaly {

// The Wine prefix Kindlewood runs in, and what can be learnt about it
// without starting Wine (which would create a prefix where there is none,
// or start a Wine server that only Kindlewood's own start should bring up).
namespace WinePrefix {

// $WINEPREFIX, else ~/.wine; made absolute (from the current directory).
std::filesystem::path Default();
// `chosen` when it is not empty, else Default(); absolute too.
std::filesystem::path OrDefault(const std::string& chosen);

// Whether a Wine server is running for the prefix: the lock in its
// server-DEV-INODE directory (under /tmp/.wine-UID, or /tmp/wine-XXXXXX with
// Debian's Wine) is held.
bool ServerRunning(const std::filesystem::path& prefix);

// The first executable `name` in the directories of PATH; empty when none.
std::filesystem::path FindOnPath(const std::string& name);

}  // namespace WinePrefix
}  // namespace tessaly
