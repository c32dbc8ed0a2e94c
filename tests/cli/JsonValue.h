#pragma once

// The tool's JSON output read back for checking: a strict parse that keeps
// the members of objects in their order.

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace tessaly::clitest {

using JsonValue = nlohmann::ordered_json;

// Throws on anything that is not one whole JSON text in valid UTF-8.
inline JsonValue ParseJson(const std::string& text) { return JsonValue::parse(text); }

// A string's characters as bytes: the tool writes byte b as the character
// U+00bb, so every character must lie below U+0100.
inline std::string Bytes(const JsonValue& value) {
  const std::string& utf8 = value.get_ref<const std::string&>();
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x80) {
      out += static_cast<char>(b);
    } else if ((b == 0xC2 || b == 0xC3) && i + 1 < utf8.size()) {
      out += static_cast<char>(((b & 0x03) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
    } else {
      throw std::runtime_error("a character above U+00FF");
    }
  }
  return out;
}

}  // namespace tessaly::clitest
