#pragma once

#ifdef _WIN32
#include <string>

namespace tessaly {

// UTF-8 <-> UTF-16 on Windows. Invalid sequences become U+FFFD instead of
// failing, so a conversion never throws and never loses the rest.
std::string Utf8FromWide(const std::wstring& wide);
std::wstring WideFromUtf8(const std::string& text);

}  // namespace tessaly
#endif
