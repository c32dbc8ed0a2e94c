#pragma once

#include <optional>
#include <string>

namespace tessaly {

// Kindlewood's installation entries: string values under a key path such as
// "Software\Quorrel\Kindlewood\1.0" of the machine-wide registry (or the
// file that stands in for it off Windows).
class InstallRegistry {
 public:
  virtual ~InstallRegistry() = default;
  // The value's text, or nothing when the key or the value is missing.
  virtual std::optional<std::string> QueryValue(const std::string& keyPath, const std::string& valueName) = 0;
  // A value that names a directory, as this system reaches it: unchanged,
  // except for a registry of a Wine prefix, whose drive letters lead into the
  // prefix. Nothing when it cannot be reached from here.
  virtual std::optional<std::string> LocalPath(const std::string& value) { return value; }
};

}  // namespace tessaly
