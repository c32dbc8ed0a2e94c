/*
 * Finds one string value in the text of a Wine registry file and gives it as UTF-16. The lookup
 * splits the text into lines and walks them once, remembering whether the last section header was
 * the wanted key, and within that key lets the first line with a matching name decide the answer.
 * Names and quoted values go through one escape reader, which moves a position along the line so
 * that the next step goes on where it stopped. The wanted names are converted from Windows-1252
 * first, so that both sides compare as UTF-16.
 */
#include "settings/SystemRegFile.h"

#include <cstddef>
#include <vector>

#include "app/Cp1252.h"

namespace tessaly {

namespace {

// The value of a hex digit of either case, or -1 for any other character; callers test for >= 0
// before using it.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Lower case for ASCII and Latin-1 letters only: É (0xC9) becomes é (0xE9). Adding 32 to the
// multiplication sign 0xD7 would give the division sign 0xF7 and make the two match. Other
// characters compare exactly.
char16_t Folded(char16_t c) {
  if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 32);
  // Latin-1 capitals (but the multiplication sign).
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char16_t>(c + 32);
  return c;
}

bool EqualIgnoringCase(const std::u16string& a, const std::u16string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Folded(a[i]) != Folded(b[i])) return false;
  }
  return true;
}

// The cast to unsigned char matters where char is signed: byte 0xE9 would otherwise reach the
// conversion as a negative number.
std::u16string FromAnsi(const std::string& text) {
  std::u16string out;
  for (char c : text) out += static_cast<char16_t>(CharFromCp1252(static_cast<unsigned char>(c)));
  return out;
}

// Reads an escaped text from `at` up to (not including) the unescaped
// `end` character; `at` is left after it. Nothing when the line ends first.
std::optional<std::u16string> Unescape(const std::string& line, std::size_t& at, char end) {
  std::u16string out;
  while (at < line.size()) {
    const char c = line[at++];
    if (c == end) return out;
    if (c != '\\') {
      out += static_cast<char16_t>(static_cast<unsigned char>(c));
      continue;
    }
    // A backslash that ends the line has nothing to escape, so the text counts as unfinished.
    if (at >= line.size()) return std::nullopt;
    const char e = line[at++];
    switch (e) {
      case 'a': out += u'\a'; break;
      case 'b': out += u'\b'; break;
      case 'e': out += char16_t{0x1B}; break;
      case 'f': out += u'\f'; break;
      case 'n': out += u'\n'; break;
      case 'r': out += u'\r'; break;
      case 't': out += u'\t'; break;
      case 'v': out += u'\v'; break;
      case 'x': {
        unsigned value = 0;
        int digits = 0;
        // Takes as many hex digits as follow, four at most, so the value fits in 16 bits: \x41g
        // gives "Ag", while \x0041b gives "Ab". With no digit at all the x stands for itself.
        while (digits < 4 && at < line.size() && HexDigit(line[at]) >= 0) {
          value = value * 16 + static_cast<unsigned>(HexDigit(line[at++]));
          ++digits;
        }
        out += digits == 0 ? u'x' : static_cast<char16_t>(value);
        break;
      }
      default:
        if (e >= '0' && e <= '7') {
          unsigned value = static_cast<unsigned>(e - '0');
          // Up to two more octal digits after the first: \101 is 1*64 + 0*8 + 1 = 65, "A". The
          // largest, \777, is 511 and still fits.
          for (int k = 0; k < 2 && at < line.size() && line[at] >= '0' && line[at] <= '7'; ++k) {
            value = value * 8 + static_cast<unsigned>(line[at++] - '0');
          }
          out += static_cast<char16_t>(value);
        } else {
          out += static_cast<char16_t>(static_cast<unsigned char>(e));  // \\, \" and the rest stand for themselves
        }
    }
  }
  return std::nullopt;
}

// Registry strings are often stored with their terminating zero; without the cut it would become
// part of the result.
std::u16string UpToZero(std::u16string text) {
  const std::size_t zero = text.find(u'\0');
  if (zero != std::u16string::npos) text.resize(zero);
  return text;
}

// The lines of the file, without their line ends.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    // A carriage return left here would stand after the backslash of a continued hex line and hide
    // that the line goes on.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// `at` may equal the text's size, which simply does not match, but must not exceed it, or compare
// throws std::out_of_range.
bool StartsWith(const std::string& text, std::size_t at, const char* prefix) {
  return text.compare(at, std::char_traits<char>::length(prefix), prefix) == 0;
}

// The UTF-16LE characters of a hex(1)/hex(2) list starting at lines[index]
// from `at`, continued on following lines after a trailing backslash.
std::optional<std::u16string> HexString(const std::vector<std::string>& lines, std::size_t index, std::size_t at) {
  std::string bytes;
  for (;;) {
    const std::string& line = lines[index];
    bool continued = false;
    while (at < line.size()) {
      const char c = line[at];
      if (c == ' ' || c == '\t' || c == ',') {
        // Separators are skipped one by one, so the indentation of a continuation line needs no
        // special case. Each byte needs two digits; a lone one makes the whole value unreadable.
        ++at;
      } else if (c == '\\' && line.find_first_not_of(" \t", at + 1) == std::string::npos) {
        continued = true;
        break;
      } else if (at + 1 < line.size() && HexDigit(c) >= 0 && HexDigit(line[at + 1]) >= 0) {
        bytes += static_cast<char>(HexDigit(c) * 16 + HexDigit(line[at + 1]));
        at += 2;
      } else {
        return std::nullopt;
      }
    }
    if (!continued) break;
    if (++index >= lines.size()) return std::nullopt;
    at = 0;
  }
  std::u16string out;
  // Pairs are low byte first: 41,00 is 0x0041, "A". An odd byte at the end is dropped.
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    out += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8));
  }
  return UpToZero(out);
}

}  // namespace

std::optional<std::u16string> SystemRegFile::FindString(const std::string& keyPath, const std::string& valueName) const {
  const std::u16string wantedKey = FromAnsi(keyPath);
  const std::u16string wantedValue = FromAnsi(valueName);
  const std::vector<std::string> lines = Lines(text_);
  bool inKey = false;
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const std::string& line = lines[index];
    if (line.empty()) continue;
    if (line[0] == '[') {
      std::size_t at = 1;
      const std::optional<std::u16string> key = Unescape(line, at, ']');
      // Every header sets this anew, so the values of a subkey are not taken for the key's own.
      // What follows the closing bracket is ignored.
      inKey = key && EqualIgnoringCase(*key, wantedKey);
      continue;
    }
    if (!inKey) continue;
    std::size_t at = 0;
    std::u16string name;
    if (line[0] == '@') {
      at = 1;
    } else if (line[0] == '"') {
      at = 1;
      const std::optional<std::u16string> quoted = Unescape(line, at, '"');
      if (!quoted) continue;
      name = *quoted;
    } else {
      // Also passes over the continuation lines of another value's hex bytes, which start with
      // neither a quote nor "@".
      continue;
    }
    if (at >= line.size() || line[at] != '=') continue;
    ++at;
    // "@" names the default value, which RegQueryValueEx reaches by the empty name.
    if (!EqualIgnoringCase(name, wantedValue)) continue;
    // Both tags are seven characters long, and the quoted text after them is read like an untagged
    // one.
    if (StartsWith(line, at, "str(2):") || StartsWith(line, at, "str(1):")) at += 7;
    if (at < line.size() && line[at] == '"') {
      ++at;
      const std::optional<std::u16string> value = Unescape(line, at, '"');
      if (!value) return std::nullopt;
      return UpToZero(*value);
    }
    if (StartsWith(line, at, "hex(1):") || StartsWith(line, at, "hex(2):")) return HexString(lines, index, at + 7);
    return std::nullopt;  // a number or binary data: not a string
  }
  return std::nullopt;
}

}  // namespace tessaly
