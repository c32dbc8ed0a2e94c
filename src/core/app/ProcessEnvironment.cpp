/*
 * Finds the running executable and the user's data directory, with separate Windows and
 * non-Windows branches. An empty path reports failure throughout, and UserDataDirectory passes on
 * the empty result it gets from EnvironmentPath. The data path is only composed, not created or
 * checked.
 */
#include "app/ProcessEnvironment.h"

#include <cstdlib>
#include <string>
#include <system_error>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace tessaly {

namespace fs = std::filesystem;

fs::path RunningExecutablePath() {
#ifdef _WIN32
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return {};
    // A cut-off path returns the full buffer size, so only a smaller length is complete. The
    // buffer doubles from 260 and gives up after 33280.
    if (length < buffer.size()) {
      buffer.resize(length);
      return fs::path(buffer);
    }
    if (buffer.size() >= 32768) return {};
    buffer.resize(buffer.size() * 2);
  }
#else
  std::error_code error;
  fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return self;
#endif
}

fs::path EnvironmentPath(const char* name) {
#ifdef _WIN32
  const std::wstring wideName(name, name + std::char_traits<char>::length(name));
  const DWORD needed = GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
  // The count includes the terminating null: 0 means unset, 1 means empty.
  if (needed <= 1) return {};
  std::wstring value(needed, L'\0');
  const DWORD length = GetEnvironmentVariableW(wideName.c_str(), value.data(), needed);
  // Success excludes the null; a larger result means the value grew between the calls.
  if (length == 0 || length >= needed) return {};
  value.resize(length);
  return fs::path(value);
#else
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return {};
  return fs::path(value);
#endif
}

fs::path UserDataDirectory() {
#ifdef _WIN32
  const fs::path roaming = EnvironmentPath("APPDATA");
  if (roaming.empty()) return {};
  return roaming / "Tessaly" / "Tessaly";
#else
  fs::path base = EnvironmentPath("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, since it would depend on the current directory.
  if (base.empty() || base.is_relative()) {
    const fs::path home = EnvironmentPath("HOME");
    if (home.empty()) return {};
    base = home / ".local" / "share";
  }
  return base / "Tessaly" / "Tessaly";
#endif
}

}  // namespace tessaly
