#pragma once

#include <cstdint>

namespace tessaly {

// A colour of the chromosome map.
struct MapColour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const MapColour&, const MapColour&) = default;
};

// Where the chromosome map draws: horizontal lines in pixel coordinates,
// origin at the top left. Lines may lie partly or wholly outside the
// picture; the canvas keeps to its own bounds.
class ChromosomeMapCanvas {
 public:
  virtual ~ChromosomeMapCanvas() = default;
  // The pixels of row `y` from `left` up to, but not including, `right`:
  // a line drawn from (left, y) to (right, y) leaves out its end point.
  virtual void Line(int left, int right, int y, MapColour colour) = 0;
  // Before every ProgressInterval-th byte: `drawn` of `length` bytes are done.
  virtual void Reached(int drawn, int length) {
    (void)drawn;
    (void)length;
  }
};

// The chromosome map of a genome image: every byte is a short horizontal
// stripe, lighter for small values and darker for large ones, stacked top to
// bottom in columns from the left; a black tick beside a stripe marks the
// last byte of a "gene" marker, where a gene begins. Columns that do not fit
// the picture fall beyond its right edge: the map is never scaled.
class ChromosomeMap {
 public:
  static constexpr int Margin = 5;           // left and top edge of the map
  static constexpr int ColumnsAcross = 38;   // the picture's width in column widths
  static constexpr int ColumnGap = 6;        // from a stripe's right end to the next column
  static constexpr int TickStart = 1;        // the tick, right of the stripe
  static constexpr int TickEnd = 5;
  static constexpr int ProgressInterval = 100;
  static constexpr MapColour TickColour{0, 0, 0};

  // The picture's inner size in pixels.
  ChromosomeMap(int innerWidth, int innerHeight);

  // The inner width / 38, rounded to the nearest whole number, halves to even.
  int ColumnWidth() const { return columnWidth_; }
  static int ColumnWidthFor(int innerWidth);
  // The stripe's colour for a byte: shade = 200 - v / 3 and green = 0.9 x
  // shade, each rounded halves to even; (200, 180, 200) for 0 down to
  // (115, 104, 115) for 255.
  static MapColour ShadeOf(std::uint8_t value);

  // Draws the first `length` bytes of `bytes`.
  void Draw(const std::uint8_t* bytes, int length, ChromosomeMapCanvas& canvas) const;

 private:
  int innerHeight_;
  int columnWidth_;
};

}  // namespace tessaly
