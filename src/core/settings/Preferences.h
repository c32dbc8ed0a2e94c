#pragma once

#include <string>

namespace tessaly {

// The program's preferences (application "Tessaly", section "Preferences"):
// the caption-file mode and the three values that make Kindlewood's
// installation key. RegistryAccess reads and writes them.
struct Preferences {
  std::string UseDefaultCaptions = "0";
  std::string Company = "Quorrel";
  std::string Product = "Kindlewood";
  std::string Version = "1.0";

  bool ForcesDefaultCaptions() const { return UseDefaultCaptions == "1"; }
};

}  // namespace tessaly
