#include "app/ClampByteText.h"

#include <charconv>
#include <cstddef>

#include "app/Formatting.h"

namespace tessaly {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The magnitude of the leading number of `text`, or 0 when it has none.
// Only the sign, digits, one decimal point and an exponent with digits are
// read; reading stops at the first character that cannot continue them.
double LeadingMagnitude(const std::string& text) {
  const std::size_t size = text.size();
  std::size_t i = 0;
  while (i < size && IsBlank(text[i])) ++i;
  if (i < size && (text[i] == '+' || text[i] == '-')) ++i;

  const std::size_t mantissaStart = i;
  std::size_t digits = 0;
  while (i < size && IsDecimalDigit(text[i])) {
    ++i;
    ++digits;
  }
  if (i < size && text[i] == '.') {
    ++i;
    while (i < size && IsDecimalDigit(text[i])) {
      ++i;
      ++digits;
    }
  }
  if (digits == 0) return 0.0;
  std::size_t end = i;

  // An exponent counts only when at least one digit follows the letter.
  bool negativeExponent = false;
  if (i < size && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < size && (text[j] == '+' || text[j] == '-')) {
      negativeExponent = text[j] == '-';
      ++j;
    }
    if (j < size && IsDecimalDigit(text[j])) {
      while (j < size && IsDecimalDigit(text[j])) ++j;
      end = j;
    }
  }

  double value = 0.0;
  const char* first = text.data() + mantissaStart;
  const char* last = text.data() + end;
  const auto [stop, error] = std::from_chars(first, last, value, std::chars_format::general);
  (void)stop;
  if (error == std::errc::result_out_of_range) {
    // Beyond what a double holds. A huge positive exponent can only mean a
    // value above 255 unless the mantissa is zero; a huge negative one a
    // value that rounds to 0.
    bool nonZeroMantissa = false;
    for (const char* p = first; p != last && *p != 'e' && *p != 'E'; ++p) {
      if (IsDecimalDigit(*p) && *p != '0') nonZeroMantissa = true;
    }
    return nonZeroMantissa && !negativeExponent ? 256.0 : 0.0;
  }
  if (error != std::errc()) return 0.0;
  return value < 0.0 ? -value : value;
}

}  // namespace

std::string ClampByteText(const std::string& text) {
  const double magnitude = LeadingMagnitude(text);
  // Limit before rounding so that the conversion to a whole number never
  // overflows; anything above 255.5 ends at 255 either way.
  const long long rounded = RoundHalfToEven(magnitude > 256.0 ? 256.0 : magnitude);
  return PlainDecimal(rounded > 255 ? 255 : rounded);
}

}  // namespace tessaly
