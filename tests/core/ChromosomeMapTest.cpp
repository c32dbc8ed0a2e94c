// The chromosome map's geometry: the column width, the shade of each byte,
// where stripes and ticks go and when a new column starts, and the progress
// steps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/ChromosomeMap.h"

namespace tessaly {
namespace {

// One Line call as the canvas received it. Equality takes in the coordinates and the colour, so
// whole vectors of lines can be compared at once.
struct DrawnLine {
  int left, right, y;
  MapColour colour;
  friend bool operator==(const DrawnLine&, const DrawnLine&) = default;
};

class RecordingCanvas : public ChromosomeMapCanvas {
 public:
  std::vector<DrawnLine> lines;
  std::vector<int> reached;
  void Line(int left, int right, int y, MapColour colour) override { lines.push_back({left, right, y, colour}); }
  void Reached(int drawn, int length) override {
    // A report must carry a positive length, so drawing nothing may not report at all.
    EXPECT_GT(length, 0);
    reached.push_back(drawn);
  }
  std::vector<DrawnLine> Ticks() const {
    std::vector<DrawnLine> ticks;
    for (const DrawnLine& line : lines) {
      if (line.colour == ChromosomeMap::TickColour) ticks.push_back(line);
    }
    return ticks;
  }
};

// 19 / 38 = 0.5 gives 0, 57 / 38 = 1.5 gives 2 and 95 / 38 = 2.5 gives 2. A width of -40 would
// round to -1 and is held at 0.
TEST(ChromosomeMapTest, ColumnWidthIsTheInnerWidthOver38RoundedHalvesToEven) {
  const struct {
    int width, columnWidth;
  } cases[] = {{501, 13}, {497, 13}, {0, 0}, {18, 0}, {19, 0}, {20, 1}, {57, 2}, {95, 2}, {38, 1}, {-40, 0}};
  for (const auto& c : cases) EXPECT_EQ(ChromosomeMap::ColumnWidthFor(c.width), c.columnWidth) << c.width;
}

// The expected red and blue are 200 - value / 3, rounded, and green is nine tenths of that already
// rounded red. For 128, 157.33 becomes 157 and 157 * 0.9 = 141.3 gives 141; the unrounded red
// would give 141.6 and so 142.
TEST(ChromosomeMapTest, ShadeRunsFromLightForZeroToDarkFor255) {
  const struct {
    int value;
    MapColour colour;
  } cases[] = {
      {0, {200, 180, 200}},    {255, {115, 104, 115}},  // 103.5 rounds to even
      {1, {200, 180, 200}},    {2, {199, 179, 199}},    // 1/3 rounds down, 2/3 up
      {75, {175, 158, 175}},   // 157.5 rounds to even
      {45, {185, 166, 185}},   // 166.5 rounds to even
      {128, {157, 141, 157}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChromosomeMap::ShadeOf(static_cast<std::uint8_t>(c.value)), c.colour) << c.value;
  }
}

TEST(ChromosomeMapTest, BytesRunDownColumnsWithATickAfterEachGeneMarker) {
  // Inner height 14: rows 5 to 9, then the next column.
  const ChromosomeMap map(501, 14);
  // These 17 bytes take four columns of five rows, starting at 5, 24, 43 and 62. The gene markers
  // end at bytes 4, 12 and 16, so their ticks stand beside row 9 of the first column, row 7 of the
  // third and row 6 of the fourth. The last two markers run across a column break and must still
  // be found.
  const std::string bytes = "xgene" "gend" "genegene";
  RecordingCanvas canvas;
  map.Draw(reinterpret_cast<const std::uint8_t*>(bytes.data()), static_cast<int>(bytes.size()), canvas);

  std::vector<DrawnLine> stripes;
  for (const DrawnLine& line : canvas.lines) {
    if (!(line.colour == ChromosomeMap::TickColour)) stripes.push_back(line);
  }
  ASSERT_EQ(stripes.size(), bytes.size());
  EXPECT_EQ(stripes[0], (DrawnLine{5, 18, 5, ChromosomeMap::ShadeOf('x')}));
  EXPECT_EQ(stripes[4], (DrawnLine{5, 18, 9, ChromosomeMap::ShadeOf('e')}));
  EXPECT_EQ(stripes[5], (DrawnLine{24, 37, 5, ChromosomeMap::ShadeOf('g')}));
  EXPECT_EQ(stripes[10], (DrawnLine{43, 56, 5, ChromosomeMap::ShadeOf('e')}));
  // "gend" has none; "genegene" has two.
  EXPECT_EQ(canvas.Ticks(), (std::vector<DrawnLine>{{19, 23, 9, ChromosomeMap::TickColour},
                                                     {57, 61, 7, ChromosomeMap::TickColour},
                                                     {76, 80, 6, ChromosomeMap::TickColour}}));
}

TEST(ChromosomeMapTest, ProgressComesBeforeEveryHundredthByte) {
  const ChromosomeMap map(501, 349);
  const std::vector<std::uint8_t> bytes(250, 0);
  RecordingCanvas canvas;
  map.Draw(bytes.data(), static_cast<int>(bytes.size()), canvas);
  // The 250 bytes give no closing report at 250.
  EXPECT_EQ(canvas.reached, (std::vector<int>{0, 100, 200}));

  RecordingCanvas none;
  map.Draw(bytes.data(), 0, none);
  EXPECT_TRUE(none.lines.empty());
  EXPECT_TRUE(none.reached.empty());
}

}  // namespace
}  // namespace tessaly
