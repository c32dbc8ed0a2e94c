/*
 * Makes the genetics directory with its parents, then writes two registry values naming the
 * installation's directories. The directory comes first, so a failure there leaves the registry
 * untouched.
 */
#include "InstallEntries.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <filesystem>
#include <system_error>

namespace kindlewood {

namespace {

// The size is in bytes and includes the terminating null: three characters give (3 + 1) * 2 = 8.
std::wstring SetString(HKEY key, const wchar_t* name, const std::wstring& value) {
  const LONG status = RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                     static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  return status == ERROR_SUCCESS ? std::wstring() : L"cannot write the value " + std::wstring(name);
}

}  // namespace

std::wstring InstallEntries::Write(const SimOptions& options) {
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(options.GeneticsDirectory()), error);
  if (error) return L"cannot make " + options.GeneticsDirectory();

  const std::wstring keyPath = L"Software\\" + options.company + L"\\" + options.product + L"\\" + options.version;
  HKEY key = nullptr;
  // Opens the key if it already exists, so another run overwrites its values.
  if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, keyPath.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
      ERROR_SUCCESS) {
    return L"cannot create HKEY_LOCAL_MACHINE\\" + keyPath;
  }
  std::wstring failure = SetString(key, L"Main Directory", options.MainDirectory());
  // Keeps the first failure; the key is closed whichever write failed.
  if (failure.empty()) failure = SetString(key, L"Genetics Directory", options.GeneticsDirectory());
  RegCloseKey(key);
  return failure;
}

}  // namespace kindlewood
