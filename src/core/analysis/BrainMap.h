#pragma once

#include <array>
#include <optional>
#include <vector>

namespace tessaly {

class Gene;
class Genome;

// A rectangle of the brain grid, in cells (one cell per neurone): column,
// row, width and height.
struct CellRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  int right() const { return x + width; }
  int bottom() const { return y + height; }
  bool empty() const { return width <= 0 || height <= 0; }
  friend bool operator==(const CellRect&, const CellRect&) = default;
};

// The cells two rectangles share; empty when they share none.
CellRect Intersection(const CellRect& a, const CellRect& b);

// A point on the grid in cells, fractions allowed: (0, 0) is the top left
// corner of cell (0, 0).
struct GridPoint {
  double x = 0;
  double y = 0;
  friend bool operator==(const GridPoint&, const GridPoint&) = default;
};

// Which sex expresses a gene (the header's bits 8 and 16; 8 wins when both
// are set).
enum class LobeSex { Both, Male, Female };

// One brain lobe gene as the map shows it.
struct MapLobe {
  const Gene* gene = nullptr;
  // The lobe number: the count of lobe genes before it in the genome.
  int number = 0;
  CellRect cells;
  int switchOn = 0;
  LobeSex sex = LobeSex::Both;
  // The lobe number each dendrite type draws from, and whether the lobe
  // has any dendrites of that type ("Maximum #" above 0).
  std::array<int, 2> source{};
  std::array<bool, 2> hasDendrites{};

  // The colour group of the lobe: its role 0..7, or InterneuroneRole.
  int role() const { return number < InterneuroneRole ? number : InterneuroneRole; }
  static constexpr int InterneuroneRole = 8;

  // Whether reading the genome back would move or resize the lobe: the
  // file keeps columns and rows 0..63 and sizes 1..64, the lobe window
  // accepts 0..255.
  bool OutsideFileRanges() const;
};

// Two lobes that share cells, by their places in the map's lobe list.
struct LobeOverlap {
  int first = 0;
  int second = 0;
  CellRect cells;
  friend bool operator==(const LobeOverlap&, const LobeOverlap&) = default;
};

// Where a dendrite type's arrow comes from.
enum class ArrowKind {
  FromLobe,      // another lobe of the genome
  FromItself,    // the lobe draws from itself: a loop over its top edge
  SourceMissing  // the genome has no lobe of that number
};

// The arrow of one dendrite type of the selected lobe, in grid points. A
// loop runs from `from` to `to` through the two control points (a cubic
// curve); the other arrows are straight. An arrow from a missing source
// starts left of the lobe.
struct DendriteArrow {
  int dendrite = 0;
  int sourceLobe = 0;
  ArrowKind kind = ArrowKind::FromLobe;
  // The source's place in the map's lobe list; -1 when missing.
  int sourceIndex = -1;
  GridPoint from;
  GridPoint to;
  GridPoint control1;
  GridPoint control2;
};

// The edges a drag takes hold of. Move is the whole lobe.
namespace DragHandle {
inline constexpr int None = 0;
inline constexpr int Left = 1;
inline constexpr int Right = 2;
inline constexpr int Top = 4;
inline constexpr int Bottom = 8;
inline constexpr int Move = 16;
}  // namespace DragHandle

// The geometry rules of the brain map: the cell sizes of its zoom, the
// lobes of a genome, which of them overlap, where the selected lobe's
// dendrites come from, and how a drag moves and resizes a lobe within the
// ranges the lobe window accepts.
class BrainMap {
 public:
  // Pixels per cell, smallest first.
  static constexpr std::array<int, 9> CellSizes{2, 3, 4, 6, 8, 12, 16, 24, 32};
  static constexpr int DefaultCellSize = 8;
  // The next size in or out; the same size at either end of the table. A
  // size not in the table goes to the nearest one in that direction.
  static int ZoomedIn(int cellSize);
  static int ZoomedOut(int cellSize);
  // The largest cell size, at most `cellSize`, at which `cells` cells take
  // at most `limitPixels` pixels (the smallest size when none does).
  static int CellSizeWithin(int cellSize, int cells, int limitPixels);

  // The grid is at least this many cells each way, and reaches this many
  // cells beyond the furthest lobe.
  static constexpr int MinimumCells = 64;
  static constexpr int SpareCells = 8;

  // What the lobe window accepts for position and size; a drag never makes
  // a lobe smaller than one cell.
  static constexpr int PositionMin = 0;
  static constexpr int PositionMax = 255;
  static constexpr int SizeMin = 1;
  static constexpr int SizeMax = 255;

  // The rectangle a drag of `handle` by (dx, dy) cells makes of `start`:
  // moving keeps the size, an edge moves alone while the opposite edge
  // stays, each within the ranges above.
  static CellRect Dragged(const CellRect& start, int handle, int dx, int dy);
  // The handle under a point: an edge (or corner) within `edge` cells of
  // the lobe's border, the whole lobe further in, None outside. Edges never
  // take more than a quarter of the lobe, so the middle always moves it.
  static int HandleAt(const CellRect& cells, GridPoint point, double edge);

  // The lobes of the genome in slot order (lobe numbers 0, 1, ...).
  static std::vector<MapLobe> LobesOf(const Genome& genome);
  // Whether the lobe is switched on by the life stage.
  static bool ShownAt(const MapLobe& lobe, int lifeStage) { return lobe.switchOn <= lifeStage; }
  // Whether two lobes can live in one creature: not one male-only and the
  // other female-only.
  static bool Coexist(const MapLobe& a, const MapLobe& b);
  // Every pair of lobes shown at the life stage that coexist and share
  // cells, in list order.
  static std::vector<LobeOverlap> Overlaps(const std::vector<MapLobe>& lobes, int lifeStage);
  // The cells any of the overlaps covers, within the canvas, as rectangles
  // that share no cells: the runs of covered cells along each row, each run
  // joined with the same run on the rows below it. Top to bottom, then left
  // to right by where each rectangle starts.
  static std::vector<CellRect> SharedCells(const std::vector<LobeOverlap>& overlaps, const CellRect& canvas);
  // The arrows of the lobe at `selected` in the list: one for each
  // dendrite type that has dendrites. Two arrows from the same lobe run
  // side by side, D0 on the left of the direction of travel.
  static std::vector<DendriteArrow> ArrowsOf(const std::vector<MapLobe>& lobes, int selected);
  // The grid's size in cells.
  static CellRect Canvas(const std::vector<MapLobe>& lobes);
  // The topmost lobe shown at the life stage that holds the point (later
  // lobes are drawn over earlier ones), or -1.
  static int LobeAt(const std::vector<MapLobe>& lobes, GridPoint point, int lifeStage);
  // The list index of the lobe with the number, or -1.
  static int IndexOfNumber(const std::vector<MapLobe>& lobes, int number);

  // How far a missing source's arrow starts left of its lobe, in cells.
  static constexpr double MissingArrowLength = 4.0;
  // How high a loop rises above its lobe, in cells.
  static constexpr double LoopHeight = 3.0;
};

}  // namespace tessaly
