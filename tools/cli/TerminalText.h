#pragma once

#include <string>

namespace tessaly::cli {

// Between the terminal's encoding and the Windows-1252 bytes Kindlewood
// reads and answers in. On Linux the terminal's is the locale's (the C
// locale counts as UTF-8); on Windows the arguments come in UTF-8 and the
// output goes in the console's code page.
//
// An argument as the editor would send it typed: characters Windows-1252
// lacks become 0x1A (Cp1252FromUtf8Substituting).
std::string AnsiFromTerminal(const std::string& text);
// Kindlewood's bytes as the terminal shows them.
std::string TerminalFromAnsi(const std::string& ansi);

}  // namespace tessaly::cli
