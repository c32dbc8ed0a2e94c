/*
 * Answers installation lookups from a Wine prefix on disk. A value is searched for in the prefix's
 * system.reg, first under the key as given and then under its 32-bit counterpart, and comes back
 * as Windows-1252 text. A Windows path found that way can then be turned into a local one,
 * starting from the drive's link and going down folder by folder. Nothing is cached between calls.
 */
#include "settings/WineInstallRegistry.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "app/Cp1252.h"
#include "app/FileIO.h"
#include "settings/SystemRegFile.h"

namespace tessaly {

namespace fs = std::filesystem;

namespace {

// A registry far larger than any prefix's is not read.
constexpr std::uintmax_t MaxRegistryBytes = 256u * 1024 * 1024;

// Characters as the ANSI registry functions give them: '?' where
// Windows-1252 has no byte.
std::string AnsiOf(const std::u16string& text) {
  std::string out;
  for (char16_t c : text) {
    const std::optional<unsigned char> byte = Cp1252FromChar(c);
    out += byte ? static_cast<char>(*byte) : '?';
  }
  return out;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

}  // namespace

WineInstallRegistry::WineInstallRegistry(std::function<fs::path()> prefix) : prefix_(std::move(prefix)) {}

bool WineInstallRegistry::HasRegistry(const fs::path& prefix) {
  std::error_code ignored;
  // With an error code given, a prefix that cannot be looked at answers false instead of throwing.
  return fs::is_regular_file(prefix / "system.reg", ignored);
}

std::optional<std::string> WineInstallRegistry::QueryValue(const std::string& keyPath, const std::string& valueName) {
  const ReadResult read = ReadWholeFile(prefix_() / "system.reg", MaxRegistryBytes);
  if (read.error || read.tooLong) return std::nullopt;
  const SystemRegFile file(std::string(read.bytes.begin(), read.bytes.end()));
  std::optional<std::u16string> value = file.FindString(keyPath, valueName);
  const std::string software = "Software\\";
  // The size check keeps keyPath[i] in range below and makes sure that something follows the
  // prefix.
  if (!value && keyPath.size() > software.size()) {
    bool underSoftware = true;
    for (std::size_t i = 0; i < software.size(); ++i) underSoftware &= Lower(keyPath[i]) == Lower(software[i]);
    // "Software\A" is retried as "Software\Wow6432Node\A"; an entry under the plain key wins.
    if (underSoftware) value = file.FindString(software + "Wow6432Node\\" + keyPath.substr(software.size()), valueName);
  }
  if (!value) return std::nullopt;
  return AnsiOf(*value);
}

std::optional<std::string> WineInstallRegistry::LocalPath(const std::string& value) {
  // "X:" or "X:\…"; anything else (a relative or network path) has no place here.
  if (value.size() < 2 || value[1] != ':' || (value.size() > 2 && value[2] != '\\')) return std::nullopt;
  const char letter = Lower(value[0]);
  if (letter < 'a' || letter > 'z') return std::nullopt;
  std::error_code error;
  // Resolves the drive's link to the real folder, and fails when the prefix has no such drive.
  fs::path path = fs::canonical(prefix_() / "dosdevices" / (std::string(1, letter) + ":"), error);
  if (error) return std::nullopt;
  std::size_t at = 2;
  int depth = 0;  // ".." never leaves the drive, as on Windows
  while (at < value.size()) {
    // Without another backslash, find gives npos and min turns it into the end of the text; `at`
    // then passes the size and the loop ends.
    const std::size_t end = std::min(value.find('\\', at), value.size());
    const std::string folder = value.substr(at, end - at);
    at = end + 1;
    if (folder.empty() || folder == ".") continue;
    if (folder == "..") {
      // In "C:\A\..\..\B" the first ".." undoes A and the second is ignored at depth 0, leaving B
      // in the drive's root.
      if (depth > 0) {
        path = path.parent_path();
        --depth;
      }
      continue;
    }
    // Registry text is Windows-1252 but names on disk are matched as UTF-8, hence the conversion
    // here and back at the end.
    path = FindIgnoringCase(path, Utf8FromCp1252(folder));
    ++depth;
  }
  std::string local = PathText(path);
  if (!value.empty() && value.back() == '\\') local += '/';
  return Cp1252FromUtf8(local);
}

}  // namespace tessaly
