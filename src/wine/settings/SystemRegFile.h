#pragma once

#include <optional>
#include <string>

namespace tessaly {

// The text of a Wine registry file (a prefix's system.reg), read for one
// string value. Keys are sections "[Software\\Quorrel\\Kindlewood\\1.0]"
// relative to the file's root; values are lines "name"=value below them.
// String values come as "…", str(2):"…" (expandable), hex(1): or hex(2):
// (UTF-16LE bytes, lines continued by a backslash). Escapes: \\ \" \a \b \t
// \n \v \f \r \e, \0 (and octal), \xH… with up to four hex digits. Key and
// value names match ignoring case; "@" is the default value.
class SystemRegFile {
 public:
  explicit SystemRegFile(std::string text) : text_(std::move(text)) {}

  // The value's characters up to its first zero, or nothing when the key or
  // value is missing or is not a string. Names are Windows-1252 text.
  std::optional<std::u16string> FindString(const std::string& keyPath, const std::string& valueName) const;

 private:
  std::string text_;
};

}  // namespace tessaly
