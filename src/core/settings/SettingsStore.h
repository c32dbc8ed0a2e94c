#pragma once

#include <string>

#include "app/FileIO.h"

namespace tessaly {

// The per-user preferences store, keyed by application, section and key.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The stored value, or `defaultValue` when there is none or it cannot be read.
  virtual std::string Read(const std::string& application, const std::string& section,
                           const std::string& key, const std::string& defaultValue) = 0;
  // Stores the value; returns the failure, if any.
  virtual IoError Write(const std::string& application, const std::string& section,
                        const std::string& key, const std::string& value) = 0;
};

}  // namespace tessaly
