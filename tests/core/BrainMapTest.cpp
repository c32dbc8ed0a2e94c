// The geometry rules of the brain map: cell sizes, the lobes a genome gives,
// overlaps, dendrite arrows, and how drags keep to the lobe window's ranges.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "analysis/BrainMap.h"
#include "genes/biochemistry/clsReceptor.h"
#include "genes/brain/clsBrainLobe.h"
#include "genome/Genome.h"

namespace tessaly {
namespace {

MapLobe Lobe(int number, CellRect cells, int switchOn = 0, LobeSex sex = LobeSex::Both) {
  MapLobe lobe;
  lobe.number = number;
  lobe.cells = cells;
  lobe.switchOn = switchOn;
  lobe.sex = sex;
  return lobe;
}

MapLobe WithSources(MapLobe lobe, int d0, int d1, bool hasD0 = true, bool hasD1 = true) {
  lobe.source = {d0, d1};
  lobe.hasDendrites = {hasD0, hasD1};
  return lobe;
}

// --- Cell sizes ---

struct ZoomCase {
  int from;
  int in;
  int out;
};

TEST(BrainMapZoom, StepsThroughTheTableAndStopsAtItsEnds) {
  const std::vector<ZoomCase> cases{
      {2, 3, 2},    // smallest: out stays
      {8, 12, 6},   // the default
      {32, 32, 24}, // largest: in stays
      {5, 6, 4},    // between two sizes: to the neighbour on that side
      {1, 2, 2},    // below the table
      {40, 32, 32}, // above the table
  };
  for (const ZoomCase& c : cases) {
    EXPECT_EQ(BrainMap::ZoomedIn(c.from), c.in) << c.from;
    EXPECT_EQ(BrainMap::ZoomedOut(c.from), c.out) << c.from;
  }
  EXPECT_NE(std::find(BrainMap::CellSizes.begin(), BrainMap::CellSizes.end(), BrainMap::DefaultCellSize),
            BrainMap::CellSizes.end());
}

TEST(BrainMapZoom, PictureSizeKeepsWithinTheLimit) {
  struct Case {
    int cellSize, cells, limit, expected;
  };
  const std::vector<Case> cases{
      {8, 72, 8000, 8},    // fits as it is
      {32, 518, 8000, 12}, // 518 x 16 = 8288 is too wide, 518 x 12 = 6216 fits
      {32, 4000, 8000, 2}, // nothing fits: the smallest size
      {6, 100, 600, 6},    // exactly at the limit
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BrainMap::CellSizeWithin(c.cellSize, c.cells, c.limit), c.expected) << c.cellSize << " " << c.cells;
  }
}

// --- The lobes of a genome ---

TEST(BrainMapLobes, NumbersCountLobeGenesOnlyAndTakeTheirMembers) {
  Genome genome;
  auto first = std::make_unique<clsBrainLobe>();
  first->x = 3;
  first->y = 4;
  first->Width = 5;
  first->Height = 6;
  first->Source = {7, 1};
  first->max = {0, 2};
  first->SwitchOn = 2;
  first->Mutability = 8 | 16;  // both bits: male only
  genome.AddGene(std::move(first));
  genome.AddGene(std::make_unique<clsReceptor>());
  auto second = std::make_unique<clsBrainLobe>();
  second->Mutability = 16;
  genome.AddGene(std::move(second));

  const std::vector<MapLobe> lobes = BrainMap::LobesOf(genome);
  ASSERT_EQ(lobes.size(), 2u);
  EXPECT_EQ(lobes[0].gene, genome.Slot(0));
  EXPECT_EQ(lobes[0].number, 0);
  EXPECT_EQ(lobes[0].cells, (CellRect{3, 4, 5, 6}));
  EXPECT_EQ(lobes[0].switchOn, 2);
  EXPECT_EQ(lobes[0].sex, LobeSex::Male);
  EXPECT_EQ(lobes[0].source, (std::array<int, 2>{7, 1}));
  EXPECT_EQ(lobes[0].hasDendrites, (std::array<bool, 2>{false, true}));
  // The receptor between them does not count.
  EXPECT_EQ(lobes[1].gene, genome.Slot(2));
  EXPECT_EQ(lobes[1].number, 1);
  EXPECT_EQ(lobes[1].sex, LobeSex::Female);
}

TEST(BrainMapLobes, RolesAndFileRanges) {
  EXPECT_EQ(Lobe(0, {}).role(), 0);
  EXPECT_EQ(Lobe(7, {}).role(), 7);
  EXPECT_EQ(Lobe(8, {}).role(), MapLobe::InterneuroneRole);
  EXPECT_EQ(Lobe(200, {}).role(), MapLobe::InterneuroneRole);

  struct Case {
    CellRect cells;
    bool outside;
  };
  const std::vector<Case> cases{
      {{63, 63, 64, 64}, false}, {{0, 0, 1, 1}, false}, {{64, 0, 1, 1}, true}, {{0, 64, 1, 1}, true},
      {{0, 0, 65, 1}, true},     {{0, 0, 1, 65}, true}, {{0, 0, 0, 1}, true},  {{0, 0, 1, 0}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Lobe(0, c.cells).OutsideFileRanges(), c.outside) << c.cells.x << "," << c.cells.y << " "
                                                               << c.cells.width << "x" << c.cells.height;
  }
}

// --- Overlaps ---

TEST(BrainMapOverlaps, SharedCellsOfEveryPair) {
  struct Case {
    CellRect a, b;
    CellRect shared;
  };
  const std::vector<Case> cases{
      {{0, 0, 4, 4}, {2, 2, 4, 4}, {2, 2, 2, 2}},  // corners cross
      {{0, 0, 4, 4}, {4, 0, 4, 4}, {}},            // side by side: touching is no overlap
      {{0, 0, 10, 10}, {3, 3, 2, 2}, {3, 3, 2, 2}},  // one inside the other
      {{0, 0, 4, 4}, {0, 0, 4, 4}, {0, 0, 4, 4}},  // the same place
      {{5, 5, 0, 3}, {0, 0, 10, 10}, {}},          // a lobe of no cells shares none
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Intersection(c.a, c.b), c.shared);
    const std::vector<LobeOverlap> found = BrainMap::Overlaps({Lobe(0, c.a), Lobe(1, c.b)}, 6);
    if (c.shared.empty()) {
      EXPECT_TRUE(found.empty());
    } else {
      EXPECT_EQ(found, (std::vector<LobeOverlap>{{0, 1, c.shared}}));
    }
  }
}

TEST(BrainMapOverlaps, OnlyLobesSwitchedOnByTheStageAndLivingTogether) {
  const std::vector<MapLobe> lobes{
      Lobe(0, {0, 0, 10, 10}),
      Lobe(1, {1, 1, 2, 2}, 4),                  // switched on as an adult
      Lobe(2, {5, 5, 2, 2}, 0, LobeSex::Male),
      Lobe(3, {5, 5, 2, 2}, 0, LobeSex::Female),  // never in one creature with lobe 2
      Lobe(4, {6, 6, 2, 2}, 0, LobeSex::Male),   // with lobe 2: both male
  };
  const std::vector<LobeOverlap> youth = BrainMap::Overlaps(lobes, 2);
  const std::vector<LobeOverlap> expectedYouth{
      {0, 2, {5, 5, 2, 2}}, {0, 3, {5, 5, 2, 2}}, {0, 4, {6, 6, 2, 2}}, {2, 4, {6, 6, 1, 1}}};
  EXPECT_EQ(youth, expectedYouth);
  const std::vector<LobeOverlap> adult = BrainMap::Overlaps(lobes, 4);
  ASSERT_EQ(adult.size(), 5u);
  EXPECT_EQ(adult[0], (LobeOverlap{0, 1, {1, 1, 2, 2}}));
}

TEST(BrainMapOverlaps, SharedCellsCoverEveryOverlapOnceWithoutSharing) {
  struct Case {
    const char* what;
    std::vector<CellRect> overlaps;
    std::vector<CellRect> cells;
  };
  const std::vector<Case> cases{
      {"none", {}, {}},
      {"one", {{2, 3, 4, 2}}, {{2, 3, 4, 2}}},
      {"the same twice", {{2, 3, 4, 2}, {2, 3, 4, 2}}, {{2, 3, 4, 2}}},
      // An L: the wide part, then the narrow part below it.
      {"crossing", {{0, 0, 4, 2}, {0, 0, 2, 4}}, {{0, 0, 4, 2}, {0, 2, 2, 2}}},
      // Side by side they make one run; apart they stay two.
      {"touching", {{0, 0, 2, 2}, {2, 0, 2, 2}}, {{0, 0, 4, 2}}},
      {"apart", {{0, 0, 1, 1}, {3, 0, 1, 1}}, {{0, 0, 1, 1}, {3, 0, 1, 1}}},
      // Beyond the canvas: cut at its edge.
      {"cut", {{62, 62, 4, 4}}, {{62, 62, 2, 2}}},
  };
  for (const Case& c : cases) {
    std::vector<LobeOverlap> overlaps;
    for (const CellRect& r : c.overlaps) overlaps.push_back({0, 1, r});
    EXPECT_EQ(BrainMap::SharedCells(overlaps, {0, 0, 64, 64}), c.cells) << c.what;
  }
}

TEST(BrainMapOverlaps, LobeAtFindsTheTopmostShownLobe) {
  const std::vector<MapLobe> lobes{Lobe(0, {0, 0, 10, 10}), Lobe(1, {2, 2, 3, 3}), Lobe(2, {2, 2, 3, 3}, 5),
                                   Lobe(3, {20, 20, 0, 0})};
  EXPECT_EQ(BrainMap::LobeAt(lobes, {3, 3}, 6), 2);
  EXPECT_EQ(BrainMap::LobeAt(lobes, {3, 3}, 4), 1);  // lobe 2 is not on yet
  EXPECT_EQ(BrainMap::LobeAt(lobes, {9.5, 0}, 6), 0);
  EXPECT_EQ(BrainMap::LobeAt(lobes, {10, 0}, 6), -1);  // the right edge belongs to the next cell
  EXPECT_EQ(BrainMap::LobeAt(lobes, {20.5, 20.5}, 6), 3);  // no cells, still one to hold
}

// --- Arrows ---

TEST(BrainMapArrows, FromOtherLobesEdgeToEdge) {
  // Source to the left of the target, centres on one row.
  std::vector<MapLobe> lobes{Lobe(0, {0, 0, 4, 4}), WithSources(Lobe(1, {10, 0, 4, 4}), 0, 0, true, false)};
  std::vector<DendriteArrow> arrows = BrainMap::ArrowsOf(lobes, 1);
  ASSERT_EQ(arrows.size(), 1u);
  EXPECT_EQ(arrows[0].dendrite, 0);
  EXPECT_EQ(arrows[0].kind, ArrowKind::FromLobe);
  EXPECT_EQ(arrows[0].sourceIndex, 0);
  EXPECT_EQ(arrows[0].from, (GridPoint{4, 2}));
  EXPECT_EQ(arrows[0].to, (GridPoint{10, 2}));

  // Both types from the same lobe run side by side: D0 left of the way
  // they run (up the screen when running right), D1 right of it.
  lobes[1] = WithSources(Lobe(1, {10, 0, 4, 4}), 0, 0);
  arrows = BrainMap::ArrowsOf(lobes, 1);
  ASSERT_EQ(arrows.size(), 2u);
  EXPECT_EQ(arrows[0].from, (GridPoint{4, 1.5}));
  EXPECT_EQ(arrows[0].to, (GridPoint{10, 1.5}));
  EXPECT_EQ(arrows[1].dendrite, 1);
  EXPECT_EQ(arrows[1].from, (GridPoint{4, 2.5}));
  EXPECT_EQ(arrows[1].to, (GridPoint{10, 2.5}));

  // Different sources: each straight from its own lobe.
  lobes.push_back(Lobe(2, {10, 10, 4, 4}));
  lobes[1] = WithSources(Lobe(1, {10, 0, 4, 4}), 0, 2);
  arrows = BrainMap::ArrowsOf(lobes, 1);
  ASSERT_EQ(arrows.size(), 2u);
  EXPECT_EQ(arrows[1].sourceIndex, 2);
  EXPECT_EQ(arrows[1].from, (GridPoint{12, 10}));
  EXPECT_EQ(arrows[1].to, (GridPoint{12, 4}));
}

TEST(BrainMapArrows, LoopsMissingSourcesAndNoDendrites) {
  std::vector<MapLobe> lobes{WithSources(Lobe(0, {10, 10, 20, 6}), 0, 9)};
  std::vector<DendriteArrow> arrows = BrainMap::ArrowsOf(lobes, 0);
  ASSERT_EQ(arrows.size(), 2u);
  // D0 from itself: a loop over the left half of the top edge.
  EXPECT_EQ(arrows[0].kind, ArrowKind::FromItself);
  EXPECT_EQ(arrows[0].from, (GridPoint{14, 10}));
  EXPECT_EQ(arrows[0].to, (GridPoint{19, 10}));
  EXPECT_EQ(arrows[0].control1, (GridPoint{14, 10 - BrainMap::LoopHeight}));
  EXPECT_EQ(arrows[0].control2, (GridPoint{19, 10 - BrainMap::LoopHeight}));
  // D1 from lobe 9, which the genome lacks: into the left edge, lower third.
  EXPECT_EQ(arrows[1].kind, ArrowKind::SourceMissing);
  EXPECT_EQ(arrows[1].sourceLobe, 9);
  EXPECT_EQ(arrows[1].sourceIndex, -1);
  EXPECT_EQ(arrows[1].from, (GridPoint{10 - BrainMap::MissingArrowLength, 14}));
  EXPECT_EQ(arrows[1].to, (GridPoint{10, 14}));

  // A dendrite type without dendrites has no arrow; nothing selected, none.
  lobes[0] = WithSources(Lobe(0, {10, 10, 20, 6}), 0, 9, false, false);
  EXPECT_TRUE(BrainMap::ArrowsOf(lobes, 0).empty());
  EXPECT_TRUE(BrainMap::ArrowsOf(lobes, -1).empty());
  EXPECT_TRUE(BrainMap::ArrowsOf(lobes, 1).empty());
}

TEST(BrainMapArrows, ALobeOnTopOfItsSourceStillGetsAnArrow) {
  const std::vector<MapLobe> lobes{Lobe(0, {0, 0, 4, 4}), WithSources(Lobe(1, {0, 0, 4, 4}), 0, 0, true, false)};
  const std::vector<DendriteArrow> arrows = BrainMap::ArrowsOf(lobes, 1);
  ASSERT_EQ(arrows.size(), 1u);
  EXPECT_EQ(arrows[0].kind, ArrowKind::FromLobe);
  EXPECT_EQ(arrows[0].from, (GridPoint{2, 4}));
  EXPECT_EQ(arrows[0].to, (GridPoint{2, 0}));
}

// --- Drags and ranges ---

TEST(BrainMapDrag, MovesAndResizesWithinTheLobeWindowsRanges) {
  using namespace DragHandle;
  struct Case {
    const char* what;
    CellRect start;
    int handle, dx, dy;
    CellRect expected;
  };
  const std::vector<Case> cases{
      {"move", {10, 10, 4, 4}, Move, 3, -2, {13, 8, 4, 4}},
      {"move stops at 0", {2, 3, 4, 4}, Move, -5, -9, {0, 0, 4, 4}},
      {"move stops at 255", {250, 200, 4, 4}, Move, 10, 100, {255, 255, 4, 4}},
      {"right edge", {10, 10, 4, 4}, Right, 3, 7, {10, 10, 7, 4}},
      {"right edge keeps one cell", {10, 10, 4, 4}, Right, -9, 0, {10, 10, 1, 4}},
      {"right edge stops at 255", {10, 10, 250, 4}, Right, 20, 0, {10, 10, 255, 4}},
      {"left edge keeps the right edge", {10, 10, 4, 4}, Left, -3, 0, {7, 10, 7, 4}},
      {"left edge keeps one cell", {10, 10, 4, 4}, Left, 9, 0, {13, 10, 1, 4}},
      {"left edge stops at 0", {2, 10, 4, 4}, Left, -9, 0, {0, 10, 6, 4}},
      {"left edge stops at width 255", {200, 0, 100, 1}, Left, -180, 0, {45, 0, 255, 1}},
      {"left edge stops at 255", {250, 0, 250, 1}, Left, 20, 0, {255, 0, 245, 1}},
      {"top edge", {10, 10, 4, 4}, Top, 0, 2, {10, 12, 4, 2}},
      {"bottom edge", {10, 10, 4, 4}, Bottom, 5, -2, {10, 10, 4, 2}},
      {"corner", {10, 10, 4, 4}, Top | Left, -1, -1, {9, 9, 5, 5}},
      {"corner", {10, 10, 4, 4}, Bottom | Right, 2, 3, {10, 10, 6, 7}},
      {"no cells at 0 becomes one", {0, 0, 0, 0}, Left | Top, -3, -3, {0, 0, 1, 1}},
      {"no cells, right edge", {5, 5, 0, 2}, Right, 0, 0, {5, 5, 1, 2}},
      {"no handle changes nothing", {10, 10, 4, 4}, None, 5, 5, {10, 10, 4, 4}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BrainMap::Dragged(c.start, c.handle, c.dx, c.dy), c.expected) << c.what;
  }
}

TEST(BrainMapDrag, HandlesNearTheEdgesAndTheMiddleMoves) {
  using namespace DragHandle;
  const CellRect lobe{10, 10, 8, 8};
  struct Case {
    GridPoint point;
    int handle;
  };
  const std::vector<Case> cases{
      {{14, 14}, Move},        {{10.2, 14}, Left},        {{17.9, 14}, Right},  {{14, 10.1}, Top},
      {{14, 18}, Bottom},      {{10.1, 10.1}, Top | Left}, {{17.8, 17.8}, Bottom | Right},
      {{9.9, 14}, None},       {{14, 18.1}, None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BrainMap::HandleAt(lobe, c.point, 0.5), c.handle) << c.point.x << "," << c.point.y;
  }
  // A lobe of one cell: the edges take a quarter each, the middle moves.
  EXPECT_EQ(BrainMap::HandleAt({0, 0, 1, 1}, {0.5, 0.5}, 2.0), Move);
  EXPECT_EQ(BrainMap::HandleAt({0, 0, 1, 1}, {0.1, 0.5}, 2.0), Left);
}

TEST(BrainMapCanvas, AtLeastTheMinimumAndBeyondTheFurthestLobe) {
  EXPECT_EQ(BrainMap::Canvas({}), (CellRect{0, 0, 64, 64}));
  EXPECT_EQ(BrainMap::Canvas({Lobe(0, {10, 10, 20, 20})}), (CellRect{0, 0, 64, 64}));
  EXPECT_EQ(BrainMap::Canvas({Lobe(0, {63, 10, 64, 20}), Lobe(1, {0, 250, 1, 0})}),
            (CellRect{0, 0, 127 + BrainMap::SpareCells, 251 + BrainMap::SpareCells}));
}

}  // namespace
}  // namespace tessaly
