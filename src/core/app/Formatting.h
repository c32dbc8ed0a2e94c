#pragma once

#include <string>

namespace tessaly {

inline constexpr const char* CrLf = "\r\n";
inline constexpr const char* LfCr = "\n\r";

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

}  // namespace tessaly
