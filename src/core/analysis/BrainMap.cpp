/*
 * Turns the lobe genes of a genome into rectangles on a grid of cells and answers the geometric
 * questions a map of them raises. LobesOf builds the list that the overlap, arrow, canvas and
 * hit-test functions take, and a lobe is then known by its place in that list. Overlaps finds the
 * pairs that share cells, and SharedCells merges its result into separate rectangles within a
 * canvas such as Canvas returns. HandleAt turns a point into the handle bits that Dragged applies.
 * Nothing is kept between calls.
 */
#include "analysis/BrainMap.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "genes/brain/clsBrainLobe.h"
#include "genome/Genome.h"

namespace tessaly {

namespace {

// The ranges the genome file keeps (reading folds other values into them).
constexpr int FilePositionMax = 63;
constexpr int FileSizeMax = 64;

// The rectangle a lobe takes on the map: a lobe of no cells (the lobe window
// accepts a size of 0) still takes one, so that it can be seen and held.
CellRect Held(const CellRect& cells) {
  // Used for hit tests, arrows and the canvas; Overlaps takes the raw cells, so a lobe of no cells
  // overlaps nothing.
  return {cells.x, cells.y, std::max(cells.width, 1), std::max(cells.height, 1)};
}

GridPoint Centre(const CellRect& r) { return {r.x + r.width / 2.0, r.y + r.height / 2.0}; }

// Where a ray from a point inside the rectangle leaves it.
GridPoint Exit(const CellRect& r, GridPoint p, GridPoint direction) {
  // Each side the ray heads towards gives a distance, and the smallest is the side met first. From
  // (2, 1) in a 4 by 2 rectangle at the origin, direction (1, 0) gives t = 2 and the point (4, 1).
  // A zero component is skipped, which avoids dividing by it.
  double t = std::numeric_limits<double>::infinity();
  if (direction.x > 0) t = std::min(t, (r.right() - p.x) / direction.x);
  if (direction.x < 0) t = std::min(t, (r.x - p.x) / direction.x);
  if (direction.y > 0) t = std::min(t, (r.bottom() - p.y) / direction.y);
  if (direction.y < 0) t = std::min(t, (r.y - p.y) / direction.y);
  // A zero direction leaves t infinite and a point already past a side can make it negative; both
  // give back the starting point.
  if (!std::isfinite(t) || t < 0) t = 0;
  return {p.x + t * direction.x, p.y + t * direction.y};
}

}  // namespace

CellRect Intersection(const CellRect& a, const CellRect& b) {
  const int left = std::max(a.x, b.x);
  const int top = std::max(a.y, b.y);
  const int right = std::min(a.right(), b.right());
  const int bottom = std::min(a.bottom(), b.bottom());
  // Right and bottom are exclusive, so rectangles that only touch share nothing: x 0 to 4 and x 4
  // to 6 give left = right = 4.
  if (right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}

bool MapLobe::OutsideFileRanges() const {
  // Position and size are tested separately, so a lobe at 63 with size 64 is within range although
  // it ends at 127.
  return cells.x > FilePositionMax || cells.y > FilePositionMax || cells.width < 1 || cells.width > FileSizeMax ||
         cells.height < 1 || cells.height > FileSizeMax;
}

// Relies on CellSizes being in ascending order; the given size need not be one of its steps, and
// the largest step stays as it is.
int BrainMap::ZoomedIn(int cellSize) {
  for (int size : CellSizes) {
    if (size > cellSize) return size;
  }
  return CellSizes.back();
}

int BrainMap::ZoomedOut(int cellSize) {
  for (auto it = CellSizes.rbegin(); it != CellSizes.rend(); ++it) {
    if (*it < cellSize) return *it;
  }
  return CellSizes.front();
}

// Takes the largest step that is no bigger than cellSize and keeps the cells within the limit. If
// none does, the smallest step is returned even though it may exceed the limit. The product is
// 64-bit so that it cannot overflow an int.
int BrainMap::CellSizeWithin(int cellSize, int cells, int limitPixels) {
  for (auto it = CellSizes.rbegin(); it != CellSizes.rend(); ++it) {
    if (*it <= cellSize && static_cast<long long>(*it) * cells <= limitPixels) return *it;
  }
  return CellSizes.front();
}

// The result is worked out from start alone, so dx and dy are the whole distance from that
// rectangle, not the step since the last call.
CellRect BrainMap::Dragged(const CellRect& start, int handle, int dx, int dy) {
  CellRect r = start;
  // Move takes precedence over any edge bits and leaves the size as it was, even one outside the
  // limits.
  if ((handle & DragHandle::Move) != 0) {
    r.x = std::clamp(start.x + dx, PositionMin, PositionMax);
    r.y = std::clamp(start.y + dy, PositionMin, PositionMax);
    return r;
  }
  // An edge moves while the opposite one stays where it is.
  const auto nearEdge = [](int position, int size, int delta, int& newPosition, int& newSize) {
    const int far = position + size;
    // These bounds keep both the position and the resulting size within their limits. With
    // position 10 and size 5 the far edge is 15, so a delta of 3 gives position 13 and size 2 if
    // the limits allow it.
    const int lowest = std::max(PositionMin, far - SizeMax);
    const int highest = std::min(PositionMax, far - SizeMin);
    // A far edge too distant or too close leaves no valid position. The edge then stays put, and
    // std::clamp, undefined for a low bound above the high one, is not reached.
    if (highest < lowest) {
      newSize = std::max(size, SizeMin);
      return;
    }
    newPosition = std::clamp(position + delta, lowest, highest);
    newSize = far - newPosition;
  };
  if ((handle & DragHandle::Right) != 0) r.width = std::clamp(start.width + dx, SizeMin, SizeMax);
  if ((handle & DragHandle::Left) != 0) nearEdge(start.x, start.width, dx, r.x, r.width);
  if ((handle & DragHandle::Bottom) != 0) r.height = std::clamp(start.height + dy, SizeMin, SizeMax);
  if ((handle & DragHandle::Top) != 0) nearEdge(start.y, start.height, dy, r.y, r.height);
  return r;
}

int BrainMap::HandleAt(const CellRect& cells, GridPoint point, double edge) {
  const CellRect r = Held(cells);
  if (point.x < r.x || point.x > r.right() || point.y < r.y || point.y > r.bottom()) return DragHandle::None;
  // The edge zones take at most a quarter of each side, so the middle of a small lobe can still be
  // grabbed to move it. With width 2 and edge 1 the zones are 0.5 wide.
  const double across = std::min(edge, r.width / 4.0);
  const double down = std::min(edge, r.height / 4.0);
  int handle = DragHandle::None;
  if (point.x - r.x < across) {
    handle |= DragHandle::Left;
  } else if (r.right() - point.x < across) {
    handle |= DragHandle::Right;
  }
  if (point.y - r.y < down) {
    handle |= DragHandle::Top;
  } else if (r.bottom() - point.y < down) {
    handle |= DragHandle::Bottom;
  }
  // Near a corner two bits are set, one for each direction; inside but away from the edges means a
  // move.
  return handle == DragHandle::None ? DragHandle::Move : handle;
}

std::vector<MapLobe> BrainMap::LobesOf(const Genome& genome) {
  std::vector<MapLobe> lobes;
  for (int slot = 0; slot < genome.GeneCount; ++slot) {
    const auto* lobe = dynamic_cast<const clsBrainLobe*>(genome.Slot(slot));
    if (lobe == nullptr) continue;
    MapLobe entry;
    // The entry points at the genome's own gene, so it is valid only as long as that gene exists.
    entry.gene = lobe;
    // Lobes are numbered from 0 in genome order, counting lobe genes only; IndexOfNumber depends
    // on this.
    entry.number = static_cast<int>(lobes.size());
    entry.cells = {lobe->x, lobe->y, lobe->Width, lobe->Height};
    entry.switchOn = lobe->SwitchOn;
    entry.sex = (lobe->Mutability & MutabilityBit::MaleOnly) != 0     ? LobeSex::Male
                : (lobe->Mutability & MutabilityBit::FemaleOnly) != 0 ? LobeSex::Female
                                                                      : LobeSex::Both;
    for (std::size_t d = 0; d < 2; ++d) {
      entry.source[d] = lobe->Source[d];
      // A dendrite type with a maximum of 0 counts as absent, and ArrowsOf gives it no arrow.
      entry.hasDendrites[d] = lobe->max[d] > 0;
    }
    lobes.push_back(entry);
  }
  return lobes;
}

bool BrainMap::Coexist(const MapLobe& a, const MapLobe& b) {
  return a.sex == LobeSex::Both || b.sex == LobeSex::Both || a.sex == b.sex;
}

std::vector<LobeOverlap> BrainMap::Overlaps(const std::vector<MapLobe>& lobes, int lifeStage) {
  std::vector<LobeOverlap> overlaps;
  const int count = static_cast<int>(lobes.size());
  for (int i = 0; i < count; ++i) {
    const MapLobe& a = lobes[static_cast<std::size_t>(i)];
    if (!ShownAt(a, lifeStage) || a.cells.empty()) continue;
    // Starting after i reports each pair once, with the lower index first.
    for (int j = i + 1; j < count; ++j) {
      const MapLobe& b = lobes[static_cast<std::size_t>(j)];
      if (!ShownAt(b, lifeStage) || !Coexist(a, b)) continue;
      const CellRect shared = Intersection(a.cells, b.cells);
      if (!shared.empty()) overlaps.push_back({i, j, shared});
    }
  }
  return overlaps;
}

// The rectangles returned do not overlap each other, even where three or more lobes share a cell.
std::vector<CellRect> BrainMap::SharedCells(const std::vector<LobeOverlap>& overlaps, const CellRect& canvas) {
  std::vector<CellRect> cells;
  if (overlaps.empty() || canvas.empty()) return cells;
  // Coverage counts through a table of differences: +1 at a rectangle's top
  // left corner and its bottom right one, -1 at the other two; summed along
  // rows and columns it counts the rectangles over each cell.
  const auto width = static_cast<std::size_t>(canvas.width) + 1;
  // The extra row and column hold the marks that fall just past the canvas edge; the run search
  // below leaves them out.
  const auto height = static_cast<std::size_t>(canvas.height) + 1;
  std::vector<int> counts(width * height, 0);
  for (const LobeOverlap& overlap : overlaps) {
    const CellRect r = Intersection(overlap.cells, canvas);
    if (r.empty()) continue;
    const auto left = static_cast<std::size_t>(r.x - canvas.x);
    const auto top = static_cast<std::size_t>(r.y - canvas.y);
    const auto right = left + static_cast<std::size_t>(r.width);
    const auto bottom = top + static_cast<std::size_t>(r.height);
    // For an overlap of 2 by 1 cells at the canvas origin, row 0 holds 1, 0, -1, which sums to 1,
    // 1, 0.
    counts[top * width + left] += 1;
    counts[top * width + right] -= 1;
    counts[bottom * width + left] -= 1;
    counts[bottom * width + right] += 1;
  }
  // Summing in place needs this order: the left, upper and upper-left cells must already be
  // totals. The upper-left one is in both of the others, so it is taken off once.
  for (std::size_t y = 0; y < height; ++y) {
    for (std::size_t x = 0; x < width; ++x) {
      int& count = counts[y * width + x];
      if (x > 0) count += counts[y * width + x - 1];
      if (y > 0) count += counts[(y - 1) * width + x];
      if (x > 0 && y > 0) count -= counts[(y - 1) * width + x - 1];
    }
  }
  // Runs along each row; a run the row above had too grows downwards.
  std::vector<std::size_t> open;  // places in `cells` of the runs on the row above
  for (std::size_t y = 0; y + 1 < height; ++y) {
    std::vector<std::size_t> row;
    // Runs on both rows go from left to right, so this index only moves forward.
    std::size_t above = 0;
    for (std::size_t x = 0; x + 1 < width;) {
      if (counts[y * width + x] <= 0) {
        ++x;
        continue;
      }
      std::size_t end = x;
      while (end + 1 < width && counts[y * width + end] > 0) ++end;
      const int runX = canvas.x + static_cast<int>(x);
      const int runWidth = static_cast<int>(end - x);
      while (above < open.size() && cells[open[above]].x < runX) ++above;
      // Start and width must both match, or the rectangle would take in cells that are not shared.
      if (above < open.size() && cells[open[above]].x == runX && cells[open[above]].width == runWidth) {
        cells[open[above]].height += 1;
        row.push_back(open[above]);
      } else {
        cells.push_back({runX, canvas.y + static_cast<int>(y), runWidth, 1});
        row.push_back(cells.size() - 1);
      }
      x = end;
    }
    // Only the row just finished can be continued, so a gap of one row starts a new rectangle.
    open = std::move(row);
  }
  return cells;
}

std::vector<DendriteArrow> BrainMap::ArrowsOf(const std::vector<MapLobe>& lobes, int selected) {
  std::vector<DendriteArrow> arrows;
  if (selected < 0 || selected >= static_cast<int>(lobes.size())) return arrows;
  const MapLobe& lobe = lobes[static_cast<std::size_t>(selected)];
  const CellRect target = Held(lobe.cells);
  // Without a sideways shift, both arrows would run along the same line.
  const bool sameSource = lobe.hasDendrites[0] && lobe.hasDendrites[1] && lobe.source[0] == lobe.source[1];

  for (int d = 0; d < 2; ++d) {
    if (!lobe.hasDendrites[static_cast<std::size_t>(d)]) continue;
    DendriteArrow arrow;
    arrow.dendrite = d;
    arrow.sourceLobe = lobe.source[static_cast<std::size_t>(d)];
    arrow.sourceIndex = IndexOfNumber(lobes, arrow.sourceLobe);
    if (arrow.sourceIndex < 0) {
      arrow.kind = ArrowKind::SourceMissing;
      const double y = target.y + target.height * (d == 0 ? 1.0 / 3.0 : 2.0 / 3.0);
      arrow.from = {target.x - MissingArrowLength, y};
      arrow.to = {static_cast<double>(target.x), y};
    } else if (arrow.sourceIndex == selected) {
      arrow.kind = ArrowKind::FromItself;
      // The loops use separate stretches of the top side, 20 to 45 percent for D0 and 55 to 80
      // percent for D1.
      const double start = d == 0 ? 0.2 : 0.55;
      const double end = d == 0 ? 0.45 : 0.8;
      arrow.from = {target.x + target.width * start, static_cast<double>(target.y)};
      arrow.to = {target.x + target.width * end, static_cast<double>(target.y)};
      arrow.control1 = {arrow.from.x, target.y - LoopHeight};
      arrow.control2 = {arrow.to.x, target.y - LoopHeight};
    } else {
      arrow.kind = ArrowKind::FromLobe;
      const CellRect source = Held(lobes[static_cast<std::size_t>(arrow.sourceIndex)].cells);
      const GridPoint start = Centre(source);
      const GridPoint end = Centre(target);
      GridPoint direction{end.x - start.x, end.y - start.y};
      const double length = std::hypot(direction.x, direction.y);
      // Lobes with the same centre give no direction, and dividing by the length would fail, so
      // the arrow points downwards.
      if (length < 1e-9) {
        direction = {0, 1};
      } else {
        direction = {direction.x / length, direction.y / length};
      }
      // Side by side: D0 to the left of the way the arrow runs, D1 to the right.
      GridPoint offset{0, 0};
      if (sameSource) {
        // A quarter of the shortest side keeps the shifted points inside both rectangles, as Exit
        // needs. A side of 1 shifts each arrow by 0.25; from 2 upwards the shift stays at 0.5.
        const double room = 0.25 * std::min({source.width, source.height, target.width, target.height});
        const double apart = std::min(0.5, room) * (d == 0 ? 1.0 : -1.0);
        offset = {direction.y * apart, -direction.x * apart};
      }
      arrow.from = Exit(source, {start.x + offset.x, start.y + offset.y}, direction);
      // The ray runs backwards from the target's centre, so the arrow ends on the side it arrives
      // at.
      arrow.to = Exit(target, {end.x + offset.x, end.y + offset.y}, {-direction.x, -direction.y});
    }
    arrows.push_back(arrow);
  }
  return arrows;
}

CellRect BrainMap::Canvas(const std::vector<MapLobe>& lobes) {
  int width = MinimumCells;
  int height = MinimumCells;
  // Lobes of all life stages count, so the canvas keeps its size when the stage shown changes.
  for (const MapLobe& lobe : lobes) {
    const CellRect r = Held(lobe.cells);
    width = std::max(width, r.right() + SpareCells);
    height = std::max(height, r.bottom() + SpareCells);
  }
  return {0, 0, width, height};
}

int BrainMap::LobeAt(const std::vector<MapLobe>& lobes, GridPoint point, int lifeStage) {
  // Going backwards lets the later lobe win where several cover the point. Right and bottom are
  // exclusive here, so a point on a border shared by two neighbours belongs to the one that starts
  // there.
  for (int i = static_cast<int>(lobes.size()) - 1; i >= 0; --i) {
    const MapLobe& lobe = lobes[static_cast<std::size_t>(i)];
    if (!ShownAt(lobe, lifeStage)) continue;
    const CellRect r = Held(lobe.cells);
    if (point.x >= r.x && point.x < r.right() && point.y >= r.y && point.y < r.bottom()) return i;
  }
  return -1;
}

int BrainMap::IndexOfNumber(const std::vector<MapLobe>& lobes, int number) {
  // The list holds lobe n at place n.
  return number >= 0 && number < static_cast<int>(lobes.size()) ? number : -1;
}

}  // namespace tessaly
