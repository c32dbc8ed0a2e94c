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
  // What ReadChecked gives: the value (the default when there is none or it
  // cannot be read) and whether the store could not be read.
  struct Checked {
    std::string value;
    bool failed = false;
    IoError error;  // why the store could not be read, when the store can tell
  };
  // Like Read, but tells a store that could not be read (damaged or
  // unreadable) from a key that is simply not there. A store that cannot
  // fail keeps this default.
  virtual Checked ReadChecked(const std::string& application, const std::string& section, const std::string& key,
                              const std::string& defaultValue) {
    return {Read(application, section, key, defaultValue), false, {}};
  }
  // Stores the value; returns the failure, if any.
  virtual IoError Write(const std::string& application, const std::string& section,
                        const std::string& key, const std::string& value) = 0;
};

}  // namespace tessaly
