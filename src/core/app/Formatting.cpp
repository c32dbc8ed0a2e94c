#include "app/Formatting.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tessaly {

std::string WithLeadingBlank(long long value) {
  return value < 0 ? PlainDecimal(value) : " " + PlainDecimal(value);
}

std::string PlainDecimal(long long value) { return std::to_string(value); }

std::string ZeroPadded(long long value, int digits) {
  std::string text = std::to_string(value < 0 ? -value : value);
  if (static_cast<int>(text.size()) < digits) {
    text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
  }
  return value < 0 ? "-" + text : text;
}

std::string SingleToText(float value) {
  if (value == 0.0f) return "0";
  if (!std::isfinite(value)) return value != value ? "NaN" : (value < 0 ? "-Inf" : "Inf");
  // Round to seven significant digits, as single-precision values are shown.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
  std::string text = buffer;
  if (text.find('e') != std::string::npos) {
    // Write exponent forms out in plain decimal.
    std::snprintf(buffer, sizeof buffer, "%.12f", std::strtod(text.c_str(), nullptr));
    text = buffer;
  }
  if (text.find('.') != std::string::npos) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  // ".5" rather than "0.5", "-.5" rather than "-0.5".
  if (text.rfind("0.", 0) == 0) text.erase(0, 1);
  else if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
  return text;
}

long long RoundHalfToEven(double value) {
  // Done by hand rather than with the floating-point rounding mode, which
  // another library could have changed.
  const double lower = std::floor(value);
  const double fraction = value - lower;
  auto result = static_cast<long long>(lower);
  if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0)) ++result;
  return result;
}

int DecaySliderPosition(int storedValue) {
  const long long position = RoundHalfToEven(static_cast<double>(storedValue) / 8.0);
  if (position < 0) return 0;
  if (position > DecaySliderPositions - 1) return DecaySliderPositions - 1;
  return static_cast<int>(position);
}

}  // namespace tessaly
