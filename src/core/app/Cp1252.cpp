#include "app/Cp1252.h"

#include "app/FileIO.h"
#include "app/Utf8.h"

namespace tessaly {

namespace {

// Characters of bytes 0x80..0x9F; 0 where the byte has none.
constexpr char16_t High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                               0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

char32_t CharFromCp1252(unsigned char byte) {
  if (byte < 0x80 || byte >= 0xA0) return byte;
  const char16_t mapped = High[byte - 0x80];
  return mapped != 0 ? mapped : byte;
}

std::optional<unsigned char> Cp1252FromChar(char32_t code) {
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<unsigned char>(code);
  for (int i = 0; i < 32; ++i) {
    const char16_t mapped = High[i];
    // An unused slot matches its own number, so U+0081 gives 0x81. U+0080 is refused, because slot
    // 0 belongs to U+20AC.
    if ((mapped != 0 && mapped == code) || (mapped == 0 && code == static_cast<char32_t>(0x80 + i))) {
      return static_cast<unsigned char>(0x80 + i);
    }
  }
  return std::nullopt;
}

std::string Utf8FromCp1252(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) AppendUtf8(out, CharFromCp1252(static_cast<unsigned char>(c)));
  return out;
}

std::string Cp1252FromChars(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char32_t code : text) {
    const std::optional<unsigned char> byte = Cp1252FromChar(code);
    out += byte ? static_cast<char>(*byte) : Cp1252Substitute;
  }
  return out;
}

std::string Cp1252FromUtf8Substituting(const std::string& text) {
  std::u32string chars;
  chars.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto next = Utf8CharAt(text, i);
    chars += next ? next->first : U'\uFFFD';
    i += next ? next->second : 1;
  }
  return Cp1252FromChars(chars);
}

std::optional<std::string> Cp1252FromUtf8(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto next = Utf8CharAt(text, i);
    if (!next) return std::nullopt;
    const std::optional<unsigned char> byte = Cp1252FromChar(next->first);
    if (!byte) return std::nullopt;
    out += static_cast<char>(*byte);
    i += next->second;
  }
  return out;
}

std::filesystem::path PathFromAnsi(const std::string& text) { return PathFromText(Utf8FromCp1252(text)); }

}  // namespace tessaly
