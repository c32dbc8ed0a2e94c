#include "analysis/ChromosomeMap.h"

#include <algorithm>
#include <array>

namespace tessaly {

namespace {

// numerator / denominator for non-negative numbers, rounded to the nearest
// whole number, halves to even.
int RoundedQuotient(int numerator, int denominator) {
  const int quotient = numerator / denominator;
  const int twiceRemainder = 2 * (numerator % denominator);
  if (twiceRemainder > denominator || (twiceRemainder == denominator && quotient % 2 != 0)) return quotient + 1;
  return quotient;
}

// The byte codes of the last four bytes seen, oldest first.
class MarkerWindow {
 public:
  // Shifts `value` in; true when the window then reads "gene".
  bool Push(std::uint8_t value) {
    last_ = {last_[1], last_[2], last_[3], value};
    return last_ == Gene;
  }

 private:
  static constexpr std::array<std::uint8_t, 4> Gene{'g', 'e', 'n', 'e'};
  std::array<std::uint8_t, 4> last_{};
};

}  // namespace

ChromosomeMap::ChromosomeMap(int innerWidth, int innerHeight)
    : innerHeight_(innerHeight), columnWidth_(ColumnWidthFor(innerWidth)) {}

int ChromosomeMap::ColumnWidthFor(int innerWidth) { return RoundedQuotient(std::max(innerWidth, 0), ColumnsAcross); }

MapColour ChromosomeMap::ShadeOf(std::uint8_t value) {
  const int shade = 200 - RoundedQuotient(value, 3);
  const auto level = static_cast<std::uint8_t>(shade);
  return {level, static_cast<std::uint8_t>(RoundedQuotient(shade * 9, 10)), level};
}

void ChromosomeMap::Draw(const std::uint8_t* bytes, int length, ChromosomeMapCanvas& canvas) const {
  int x = Margin;
  int y = Margin;
  MarkerWindow marker;
  for (int b = 0; b < length; ++b) {
    if (b % ProgressInterval == 0) canvas.Reached(b, length);
    const std::uint8_t value = bytes[b];
    canvas.Line(x, x + columnWidth_, y, ShadeOf(value));
    if (marker.Push(value)) canvas.Line(x + columnWidth_ + TickStart, x + columnWidth_ + TickEnd, y, TickColour);
    ++y;
    if (innerHeight_ - Margin < y) {
      x += columnWidth_ + ColumnGap;
      y = Margin;
    }
  }
}

}  // namespace tessaly
