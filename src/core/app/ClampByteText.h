#pragma once

#include <string>

namespace tessaly {

// The text of a number box that must hold a byte: the value of the longest
// leading part of `text` that reads as a decimal number (leading blanks
// skipped; 0 when there is none), made positive, rounded to the nearest whole
// number (an exact half to the even neighbour) and limited to 255, written in
// decimal without padding. "  12.5abc" gives "12", "-3" gives "3", "" gives
// "0", "999" gives "255".
std::string ClampByteText(const std::string& text);

}  // namespace tessaly
