/*
 * Reads one string value below HKEY_LOCAL_MACHINE and returns its text, or nothing when the key,
 * the value or a string type is lacking.
 */
#include "settings/WindowsInstallRegistry.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace tessaly {

std::optional<std::string> WindowsInstallRegistry::QueryValue(const std::string& keyPath, const std::string& valueName) {
  HKEY key = nullptr;
  if (RegOpenKeyA(HKEY_LOCAL_MACHINE, keyPath.c_str(), &key) != ERROR_SUCCESS) return std::nullopt;
  char buffer[100];
  DWORD size = sizeof buffer;
  DWORD type = 0;
  const LONG status = RegQueryValueExA(key, valueName.c_str(), nullptr, &type, reinterpret_cast<LPBYTE>(buffer), &size);
  RegCloseKey(key);
  // This test must precede the use of size: for a value too long, Windows sets size to the length
  // needed, beyond the buffer.
  if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return std::nullopt;
  std::string value(buffer, size);
  // The stored text runs to its terminating zero.
  const std::size_t zero = value.find('\0');
  if (zero == std::string::npos) return std::nullopt;
  value.resize(zero);
  return value;
}

}  // namespace tessaly
