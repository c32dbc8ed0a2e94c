#pragma once

#include <string>

namespace tessaly {

inline constexpr const char* CrLf = "\r\n";
inline constexpr const char* LfCr = "\n\r";

// An ASCII decimal digit, whatever the locale.
constexpr bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// A number joined into a user-visible text: one blank before zero and
// positive values, the minus sign in its place for negative ones.
std::string WithLeadingBlank(long long value);

// Plain decimal, no blank.
std::string PlainDecimal(long long value);

// Zero-padded to `digits` digits (format "000" for digits = 3).
std::string ZeroPadded(long long value, int digits);

// Shortest decimal form of a single-precision value with at most seven
// significant digits; no zero before the decimal point of a value below 1
// (".5"), no trailing zeros, no leading blank.
std::string SingleToText(float value);

// The whole number nearest to `value`; an exact half goes to the even
// neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2).
long long RoundHalfToEven(double value);

// Number of positions of a decay slider (stored value 8 x position).
inline constexpr int DecaySliderPositions = 32;

// The position of a decay slider for a stored value: value / 8 rounded half
// to even (4 -> 0, 12 -> 2, 20 -> 2, 33 -> 4). Stored values 252..255 would
// round to 32, one past the last position; they are shown at 31.
int DecaySliderPosition(int storedValue);

}  // namespace tessaly
