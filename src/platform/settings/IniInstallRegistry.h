#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/FileIO.h"
#include "settings/InstallRegistry.h"

namespace tessaly {

// Kindlewood's installation entries off Windows: an INI file stands for the
// machine-wide registry.
//
// Where: the path in the environment variable KINDLEWOOD_REGISTRY if it is
// set, otherwise "kindlewood/registry.ini" in the user's configuration
// directory ($XDG_CONFIG_HOME, usually ~/.config). The file is read at every
// lookup, so a change to it takes effect at once.
//
// Format: a QSettings INI file (UTF-8). The key path's components, split at
// each backslash, are nested groups; the values are string keys in the
// innermost group. Written by hand, the entries of the default key are:
//
//   [Software\Quorrel\Kindlewood\1.0]
//   Main Directory=/home/me/kindlewood/
//   Genetics Directory=/home/me/kindlewood/Genetics/
//
// A backslash inside a value is doubled ("C:\\Kindlewood\\"), and a value
// holding a comma is put in double quotes. SetValue (used by the stand-in
// Kindlewood, as an installer would) writes the same entries in QSettings'
// own layout ("[Software]" then "Quorrel\Kindlewood\1.0\Main%20Directory=..."),
// which reads back identically. A '/' or '%' inside one component of the key
// path, and a '/', '\' or '%' inside a value name, is stored as "%2F",
// "%5C" or "%25" so that it cannot name a sub-group. As in the
// Windows registry, group and value names match without regard to case.
class IniInstallRegistry : public InstallRegistry {
 public:
  IniInstallRegistry() = default;

  std::optional<std::string> QueryValue(const std::string& keyPath, const std::string& valueName) override;

  // Stores a string value under the key path, creating the file and its
  // directory when needed.
  IoError SetValue(const std::string& keyPath, const std::string& valueName, const std::string& value);

  // The file that stands for the registry, from the environment at the
  // moment of the call.
  static std::filesystem::path FilePath();

  static constexpr const char* PathVariable = "KINDLEWOOD_REGISTRY";
};

}  // namespace tessaly
