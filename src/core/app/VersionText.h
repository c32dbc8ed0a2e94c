#pragma once

#include <string>

namespace tessaly {

// The program's version text: the "Cover" page shows it, and the About
// window shows it between the product name and the build date.
inline std::string VersionText() { return std::string("Version ") + TESSALY_VERSION_TEXT; }

}  // namespace tessaly
