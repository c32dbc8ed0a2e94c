#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

namespace tessaly {

// UTF-8 text (path texts on Windows, the program's own file names):
// reading and writing its characters, and its letters as capitals, for
// comparisons that ignore case.

// The character at `at` and its length in bytes; nothing for a byte that
// starts no well-formed character.
std::optional<std::pair<char32_t, std::size_t>> Utf8CharAt(const std::string& text, std::size_t at);
void AppendUtf8(std::string& out, char32_t code);

// The capital of a small letter that makes a pair with it, one character for
// one, in the Basic Multilingual Plane: as Windows matches file names, and
// where unsure, names stay apart ("ß" has no "SS"; "ı", "ſ" and the final
// "ς" keep their own). Every other character is itself.
char32_t CapitalOf(char32_t code);
// The text with every small letter turned into its capital. Bytes that are
// not well-formed UTF-8 stay as they are.
std::string Utf8Capitals(const std::string& text);

}  // namespace tessaly
