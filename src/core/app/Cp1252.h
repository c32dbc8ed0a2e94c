#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tessaly {

// Windows-1252, the single-byte text of files, the registry and macros.
// The five bytes that have no character stand for U+0081, U+008D, U+008F,
// U+0090 and U+009D, as the decoder at the widget boundary maps them, so
// every byte has a character and back.
char32_t CharFromCp1252(unsigned char byte);
// The byte of a character, if Windows-1252 has it.
std::optional<unsigned char> Cp1252FromChar(char32_t code);

// Windows-1252 text as UTF-8.
std::string Utf8FromCp1252(const std::string& text);
// UTF-8 text as Windows-1252; nothing when it is not valid UTF-8 or holds a
// character Windows-1252 lacks.
std::optional<std::string> Cp1252FromUtf8(const std::string& text);

// Typed or given text as Windows-1252, as the editor sends what is typed:
// every character the code page lacks (and every byte of broken UTF-8)
// becomes the substitute byte 0x1A. The editor's widgets and tessaly-cli's
// arguments both go through this.
inline constexpr char Cp1252Substitute = '\x1A';
std::string Cp1252FromChars(std::u32string_view text);
std::string Cp1252FromUtf8Substituting(const std::string& text);

// The path a Windows-1252 text names (a directory read from the registry):
// its characters, not its bytes, make the file name, on every system.
std::filesystem::path PathFromAnsi(const std::string& text);

}  // namespace tessaly
