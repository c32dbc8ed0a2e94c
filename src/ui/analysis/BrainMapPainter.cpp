/*
 * Draws a brain map scene and its legend with QPainter, on screen or into PNG and SVG pictures.
 * PaintScene works from back to front: grid, lobes, shared cells, the selected lobe with its
 * arrows, and last the rulers. Grid positions turn into pixels by one rule, Margin plus cells
 * times the cell size. The picture functions first compute a size, then paint map and legend side
 * by side through PaintPicture. Text is measured with the painter's font, so a caller sets the
 * font before painting, and it must be the one the size was computed with.
 */
#include "analysis/BrainMapPainter.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPainter>
#include <QPaintEngine>
#include <QPainterPath>
#if TESSALY_HAVE_SVG
#include <QSvgGenerator>
#endif
#include <algorithm>
#include <array>
#include <cmath>

#include "analysis/BrainMapScene.h"
#include "genes/brain/BrainVocabulary.h"

namespace tessaly {

namespace {

// Indexed by a lobe's role. RoleColour clamps to MapLobe::InterneuroneRole, so that constant must
// stay a valid index here when entries are added or removed.
constexpr std::array<QRgb, 9> RoleColours{
    qRgb(230, 180, 34),   // perceptible inputs
    qRgb(224, 83, 58),    // drive inputs
    qRgb(58, 154, 217),   // stimulus source inputs
    qRgb(82, 185, 90),    // verb inputs
    qRgb(155, 111, 209),  // noun inputs
    qRgb(43, 179, 166),   // general sensory inputs
    qRgb(217, 80, 143),   // decision outputs
    qRgb(168, 128, 72),   // attention outputs
    qRgb(154, 163, 173),  // interneurones
};
// Each life stage after "Embryo" takes this much more white.
constexpr double PalerPerStage = 0.11;
// In cells. Darker grid lines and ruler numbers share this step, so each number belongs to a dark
// line.
constexpr int RulerStep = 8;
const QColor GridLine(232, 234, 238);
const QColor GridMajorLine(200, 204, 212);
const QColor LobeEdge(60, 60, 60);
const QColor SelectedEdge(0, 0, 0);

QPointF At(GridPoint point, int cellSize) { return BrainMapPainter::ToPixels(point, cellSize); }

// The flat cap ends the stroke exactly at its end point; a square one would push it half a width
// further into the arrow head and lengthen the dashes. The dashes tell D1 from D0 even without
// colour.
QPen ArrowPen(int dendrite, qreal width) {
  QPen pen(BrainMapPainter::ArrowColour(dendrite), width);
  pen.setCapStyle(Qt::FlatCap);
  if (dendrite == 1) pen.setStyle(Qt::DashLine);
  return pen;
}

// A filled arrow head at `tip`, pointing along `direction`.
void ArrowHead(QPainter& painter, QPointF tip, QPointF direction, qreal size, const QColor& colour) {
  const qreal length = std::hypot(direction.x(), direction.y());
  // A direction of almost no length cannot be scaled to a unit vector, so no head is drawn.
  if (length < 1e-6) return;
  const QPointF unit = direction / length;
  const QPointF across(-unit.y(), unit.x());
  // With the tip at (100, 50), direction (1, 0) and size 9, the base is (91, 50) and the corners
  // are (91, 54.5) and (91, 45.5): the head is as wide as it is long.
  const QPointF base = tip - unit * size;
  const QPolygonF head{tip, base + across * (size / 2), base - across * (size / 2)};
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawPolygon(head);
}

// Diagonal lines ("/") across the rectangle, every `step` pixels counted
// from the origin, so that the lines of rectangles side by side meet: drawn
// as lines rather than with a pattern brush, so that every SVG reader shows
// them.
void Hatch(QPainter& painter, const QRect& r, const QColor& colour, int step) {
  painter.setPen(QPen(colour, 1));
  const int left = r.left();
  const int top = r.top();
  const int right = r.left() + r.width();
  const int bottom = r.top() + r.height();
  const int first = left + top;
  // Each line joins the points whose x + y equals c, and c takes multiples of the step only. From
  // left 20 and top 21 the sum is 41, so with step 6 the first line is 42. The outer remainder
  // keeps a sum that is already a multiple from being moved a whole step on.
  for (int c = first + (step - first % step) % step; c < right + bottom; c += step) {
    // Since y is c - x, keeping y between top and bottom limits x to c - bottom up to c - top, cut
    // further at left and right. For a 16 pixel square at (20, 21), c = 42 gives the line from
    // (20, 22) to (21, 21). A line that shrinks to a corner point is left out.
    const int x1 = std::max(left, c - bottom);
    const int x2 = std::min(right, c - top);
    if (x2 > x1) painter.drawLine(x1, c - x1, x2, c - x2);
  }
}

constexpr int HatchStep = 6;

// The label of an arrow: "D0" or "D1", and the source lobe when it is not in
// the genome.
QString ArrowLabel(const DendriteArrow& arrow) {
  QString text = QStringLiteral("D") + QString::number(arrow.dendrite);
  if (arrow.kind == ArrowKind::SourceMissing) text += QStringLiteral(" from ") + QString::number(arrow.sourceLobe) + QStringLiteral("?");
  return text;
}

void PaintArrow(QPainter& painter, const BrainMapScene& scene, const DendriteArrow& arrow, int cellSize) {
  // Both sizes grow with the cells but have a floor: cells of 20 pixels give a line of 5 and a
  // head of 18, cells of 8 give 2 and 8.
  const qreal width = std::max<qreal>(2.0, cellSize / 4.0);
  const qreal head = std::max<qreal>(8.0, cellSize * 0.9);
  const QColor colour = BrainMapPainter::ArrowColour(arrow.dendrite);
  const QPointF from = At(arrow.from, cellSize);
  const QPointF to = At(arrow.to, cellSize);

  // A source the life stage hides is outlined where it would be.
  if (arrow.sourceIndex >= 0 && !scene.Shown(arrow.sourceIndex)) {
    QPen outline(colour, 1, Qt::DotLine);
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(BrainMapPainter::PixelRect(scene.lobes[static_cast<std::size_t>(arrow.sourceIndex)].cells,
                                                cellSize));
  }

  QPointF direction = to - from;
  QPointF labelAt = (from + to) / 2;
  painter.setBrush(Qt::NoBrush);
  painter.setPen(ArrowPen(arrow.dendrite, width));
  if (arrow.kind == ArrowKind::FromItself) {
    const QPointF c1 = At(arrow.control1, cellSize);
    const QPointF c2 = At(arrow.control2, cellSize);
    QPainterPath loop(from);
    // The curve ends above the target by most of the head's length, and the head is then turned
    // straight down to meet it. The chord between the two ends would give the wrong direction for
    // a loop.
    loop.cubicTo(c1, c2, to - QPointF(0, head * 0.8));
    painter.drawPath(loop);
    direction = QPointF(0, 1);
    labelAt = (c1 + c2) / 2;
  } else {
    // With a length of 60 and a head of 18, the shaft ends 14.4 pixels before the tip and so
    // reaches 3.6 into the head, leaving no gap. An arrow no longer than its head shrinks to its
    // start point, which also avoids dividing by a zero length.
    const qreal length = std::hypot(direction.x(), direction.y());
    // The line stops where the head begins, so the head's point stays sharp.
    const QPointF end = length > head ? to - direction / length * (head * 0.8) : from;
    painter.drawLine(from, end);
  }
  ArrowHead(painter, to, direction, head, colour);

  const QString text = ArrowLabel(arrow);
  const QFontMetrics metrics(painter.font());
  QRectF box = metrics.boundingRect(text);
  box.adjust(-3, -1, 3, 1);
  box.moveCenter(labelAt);
  // The short arrow from a missing source keeps its label to its left.
  if (arrow.kind == ArrowKind::SourceMissing) box.moveRight(from.x() - 2);
  // ArrowHead leaves the painter without a pen and with the arrow's colour as brush, so both are
  // set anew for the label.
  painter.setPen(QPen(colour, 1));
  // Nearly opaque white keeps the text readable where the label lies over lobes or its own arrow.
  painter.setBrush(QColor(255, 255, 255, 230));
  painter.drawRoundedRect(box, 3, 3);
  painter.setPen(colour);
  painter.drawText(box, Qt::AlignCenter, text);
}

}  // namespace

QColor BrainMapPainter::RoleColour(int role) {
  // Out of range roles are clamped: a negative one gets the colour of role 0, one above
  // MapLobe::InterneuroneRole that of the interneurones.
  return QColor(RoleColours[static_cast<std::size_t>(std::clamp(role, 0, MapLobe::InterneuroneRole))]);
}

// Each channel moves towards 255 by the same share. Role 3, (82, 185, 90), switched on at stage 1
// moves by 0.11 and becomes (101, 193, 108). The stage is clamped first, so a value outside the
// life stages gets the tint of the nearest one.
QColor BrainMapPainter::LobeColour(int role, int switchOn) {
  const QColor base = RoleColour(role);
  const double white = std::clamp(switchOn, 0, BrainMapScene::LastLifeStage) * PalerPerStage;
  const auto mix = [white](int channel) { return static_cast<int>(std::lround(channel + (255 - channel) * white)); };
  return QColor(mix(base.red()), mix(base.green()), mix(base.blue()));
}

QColor BrainMapPainter::ArrowColour(int dendrite) { return dendrite == 0 ? QColor(24, 52, 180) : QColor(196, 84, 0); }

QColor BrainMapPainter::OverlapColour() { return QColor(208, 0, 0); }

QPointF BrainMapPainter::ToPixels(GridPoint point, int cellSize) {
  return {Margin + point.x * cellSize, Margin + point.y * cellSize};
}

// The inverse of ToPixels. Fractions of a cell are kept, and a pixel inside the left or top margin
// gives a negative coordinate. The cell size must not be zero.
GridPoint BrainMapPainter::ToGrid(QPointF pixel, int cellSize) {
  return {(pixel.x() - Margin) / cellSize, (pixel.y() - Margin) / cellSize};
}

QRect BrainMapPainter::PixelRect(const CellRect& cells, int cellSize) {
  // A width or height of zero still takes one cell, so an empty lobe keeps a visible outline.
  return QRect(Margin + cells.x * cellSize, Margin + cells.y * cellSize, std::max(cells.width, 1) * cellSize,
               std::max(cells.height, 1) * cellSize);
}

QSize BrainMapPainter::SceneSize(const BrainMapScene& scene, int cellSize) {
  // The extra pixel holds the closing grid line: ten columns of 8 pixels end with a line at Margin
  // + 80, which needs a width of Margin + 81.
  return QSize(Margin + scene.canvas.width * cellSize + 1, Margin + scene.canvas.height * cellSize + 1);
}

// Only what touches the exposed rectangle is drawn, so a small repaint stays cheap. The painter's
// pen, brush and antialiasing are changed and not restored.
void BrainMapPainter::PaintScene(QPainter& painter, const BrainMapScene& scene, int cellSize, const QRect& exposed,
                                  QPoint rulersAt) {
  const QSize size = SceneSize(scene, cellSize);
  painter.fillRect(exposed, Qt::white);

  // The grid: a line for every cell where they are far enough apart, a
  // darker one every eight cells.
  const int firstColumn = std::max(0, (exposed.left() - Margin) / cellSize);
  // The limit is the canvas width itself, not one less, because n columns are bounded by n + 1
  // lines. The added 1 makes up for the division rounding down; a line past the exposed area does
  // no harm.
  const int lastColumn = std::min(scene.canvas.width, (exposed.right() - Margin) / cellSize + 1);
  const int firstRow = std::max(0, (exposed.top() - Margin) / cellSize);
  const int lastRow = std::min(scene.canvas.height, (exposed.bottom() - Margin) / cellSize + 1);
  const int gridRight = size.width() - 1;
  const int gridBottom = size.height() - 1;
  const QFontMetrics metrics(painter.font());
  painter.setBrush(Qt::NoBrush);
  for (int column = firstColumn; column <= lastColumn; ++column) {
    const bool major = column % RulerStep == 0;
    // At 5 pixels a cell only the dark lines remain, 40 pixels apart; a line for every cell would
    // crowd the map.
    if (!major && cellSize < 6) continue;
    const int x = Margin + column * cellSize;
    painter.setPen(major ? GridMajorLine : GridLine);
    painter.drawLine(x, Margin, x, gridBottom);
  }
  for (int row = firstRow; row <= lastRow; ++row) {
    const bool major = row % RulerStep == 0;
    if (!major && cellSize < 6) continue;
    const int y = Margin + row * cellSize;
    painter.setPen(major ? GridMajorLine : GridLine);
    painter.drawLine(Margin, y, gridRight, y);
  }

  // The lobes, later ones over earlier ones.
  const int count = static_cast<int>(scene.lobes.size());
  // The same index serves the lobes, their overlap flags, their labels and Shown, so the scene
  // must keep these lists in the same order and of the same length.
  for (int i = 0; i < count; ++i) {
    if (!scene.Shown(i)) continue;
    const MapLobe& lobe = scene.lobes[static_cast<std::size_t>(i)];
    const QRect r = PixelRect(lobe.cells, cellSize);
    if (!r.intersects(exposed)) continue;
    const bool overlapping = scene.overlapping[static_cast<std::size_t>(i)];
    if (lobe.cells.empty()) {
      painter.setBrush(Qt::NoBrush);
    } else {
      painter.setBrush(LobeColour(lobe.role(), lobe.switchOn));
    }
    QPen edge(overlapping ? OverlapColour() : LobeEdge, overlapping ? 2 : 1);
    if (lobe.OutsideFileRanges()) edge.setStyle(Qt::DashLine);
    painter.setPen(edge);
    // QPainter's one pixel outline reaches one pixel beyond the rectangle's width and height;
    // taking one off keeps the edge within the lobe's own cells.
    painter.drawRect(r.adjusted(0, 0, -1, -1));

    // The label as far as it fits; where not even a letter of the caption
    // does, the lobe number alone.
    const QRect inside = r.adjusted(3, 1, -3, -1);
    if (inside.height() >= metrics.height()) {
      QString text = metrics.elidedText(scene.labels[static_cast<std::size_t>(i)], Qt::ElideRight, inside.width());
      // Where nothing fits, elidedText leaves the ellipsis alone or an empty text, so one
      // character or fewer counts as no caption. A number that is too wide is dropped rather than
      // cut, since 12 cut short would read as lobe 1.
      if (text.size() <= 1) {
        text = QString::number(lobe.number);
        if (metrics.horizontalAdvance(text) > inside.width()) text.clear();
      }
      if (!text.isEmpty()) {
        painter.setPen(Qt::black);
        painter.drawText(inside, Qt::AlignLeft | Qt::AlignTop, text);
      }
    }
  }

  // The cells two lobes share, hatched over both: with a pattern brush on
  // the screen and in pictures, with lines in drawings (SVG readers differ
  // in how they take patterns).
  const bool drawing = painter.paintEngine() != nullptr && painter.paintEngine()->type() == QPaintEngine::SVG;
  // These settings serve the pattern branch, whose rectangles are filled without an outline. Hatch
  // sets a pen of its own.
  painter.setPen(Qt::NoPen);
  painter.setBrush(drawing ? QBrush(Qt::NoBrush) : QBrush(OverlapColour(), Qt::BDiagPattern));
  for (const CellRect& cells : scene.sharedCells) {
    const QRect r = PixelRect(cells, cellSize);
    if (!r.intersects(exposed)) continue;
    if (drawing) {
      Hatch(painter, r, OverlapColour(), HatchStep);
    } else {
      painter.drawRect(r);
    }
  }

  // Drawn after all lobes and shared cells so that no later lobe covers the frame or the arrows. A
  // selected lobe that the life stage hides gets neither.
  if (const MapLobe* selected = scene.Selected()) {
    if (scene.Shown(scene.selected)) {
      painter.setBrush(Qt::NoBrush);
      painter.setPen(QPen(SelectedEdge, 3));
      // The frame runs one pixel outside the lobe's edge on every side. For a lobe on pixels 40 to
      // 59 its centre lines are at 39 and 60, and the 3 pixel pen covers 38 to 40 and 59 to 61,
      // hiding the normal edge.
      painter.drawRect(PixelRect(selected->cells, cellSize).adjusted(-1, -1, 0, 0));
      // Smoothing is for the slanted and curved arrows; it is switched off again so that the
      // straight ruler lines stay sharp.
      painter.setRenderHint(QPainter::Antialiasing, true);
      for (const DendriteArrow& arrow : scene.arrows) PaintArrow(painter, scene, arrow, cellSize);
      painter.setRenderHint(QPainter::Antialiasing, false);
    }
  }

  // Last, because the rulers paint a white strip over whatever part of the map lies beneath them.
  PaintRulers(painter, scene, cellSize, exposed, rulersAt);
}

void BrainMapPainter::PaintRulers(QPainter& painter, const BrainMapScene& scene, int cellSize, const QRect& exposed,
                                  QPoint at) {
  // `at` moves the top ruler only vertically and the left one only horizontally; along its length
  // each strip follows the exposed area, and its numbers keep to the map's columns or rows.
  const QRect top(exposed.left(), at.y(), exposed.width(), Margin);
  const QRect left(at.x(), exposed.top(), Margin, exposed.height());
  if (!top.intersects(exposed) && !left.intersects(exposed)) return;
  const QFontMetrics metrics(painter.font());
  painter.fillRect(top, Qt::white);
  painter.fillRect(left, Qt::white);
  painter.setPen(Qt::darkGray);
  // Dividing and multiplying by the step rounds down to a numbered column: 300 pixels past the
  // margin at 8 a cell is column 37, so numbering starts at 32. An exposed area that begins inside
  // the margin starts at 0.
  const int firstColumn = std::max(0, (exposed.left() - Margin) / cellSize / RulerStep * RulerStep);
  // One step further than the exposed edge, because a number is centred on its line and its left
  // half may show while the line itself does not.
  const int lastColumn = std::min(scene.canvas.width - 1, (exposed.right() - Margin) / cellSize + RulerStep);
  for (int column = firstColumn; column <= lastColumn; column += RulerStep) {
    const int x = Margin + column * cellSize;
    // Such a column lies under the left ruler, where its number would land in the corner or on the
    // row numbers.
    if (x < at.x() + Margin) continue;
    painter.drawText(QRect(x - 20, at.y(), 40, Margin - 4), Qt::AlignHCenter | Qt::AlignBottom, QString::number(column));
  }
  const int firstRow = std::max(0, (exposed.top() - Margin) / cellSize / RulerStep * RulerStep);
  const int lastRow = std::min(scene.canvas.height - 1, (exposed.bottom() - Margin) / cellSize + RulerStep);
  for (int row = firstRow; row <= lastRow; row += RulerStep) {
    const int y = Margin + row * cellSize;
    if (y < at.y() + Margin) continue;
    painter.drawText(QRect(at.x(), y - metrics.height() / 2, Margin - 4, metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, QString::number(row));
  }
  painter.setPen(GridMajorLine);
  painter.drawLine(top.left(), at.y() + Margin - 1, top.right(), at.y() + Margin - 1);
  painter.drawLine(at.x() + Margin - 1, left.top(), at.x() + Margin - 1, left.bottom());
}

namespace {

// The rows of the legend, top to bottom.
enum class LegendMark { Role, Stages, Overlap, Selected, D0, D1, OutsideFile };
// `role` matters only to rows marked Role; the others carry 0.
struct LegendRow {
  LegendMark mark;
  int role;
  QString text;
};

// The single source for both LegendSize and PaintLegend, so a row added here is measured and drawn
// alike. A new kind of mark also needs its case in PaintLegend's switch.
std::vector<LegendRow> LegendRows() {
  std::vector<LegendRow> rows;
  for (int role = 0; role < static_cast<int>(BrainVocabulary::LobeRoleNames.size()); ++role) {
    rows.push_back({LegendMark::Role, role,
                    QString::number(role) + QStringLiteral(" ") +
                        QString::fromLatin1(BrainVocabulary::LobeRoleNames[static_cast<std::size_t>(role)])});
  }
  rows.push_back({LegendMark::Role, MapLobe::InterneuroneRole, QStringLiteral("8 and above: interneurones")});
  rows.push_back({LegendMark::Stages, 0, QStringLiteral("Paler: switched on later (Embryo to Old)")});
  rows.push_back({LegendMark::Overlap, 0, QStringLiteral("Cells two lobes share")});
  rows.push_back({LegendMark::Selected, 0, QStringLiteral("Selected lobe")});
  rows.push_back({LegendMark::D0, 0, QStringLiteral("D0 dendrites come from")});
  rows.push_back({LegendMark::D1, 0, QStringLiteral("D1 dendrites come from")});
  rows.push_back({LegendMark::OutsideFile, 0, QStringLiteral("Moved back when the genome is read again")});
  return rows;
}

constexpr int SwatchWidth = 42;
constexpr int LegendPadding = 8;

}  // namespace

// The height is the padding, the heading with a gap of 4, and one row height per row. With a font
// 16 pixels high a row takes 22, so ten rows would need 16 + 20 + 220 = 256. PaintLegend repeats
// these distances, so the two must change together.
QSize BrainMapPainter::LegendSize(const QFont& font) {
  const QFontMetrics metrics(font);
  int width = 0;
  const std::vector<LegendRow> rows = LegendRows();
  for (const LegendRow& row : rows) width = std::max(width, metrics.horizontalAdvance(row.text));
  const int rowHeight = metrics.height() + 6;
  return QSize(LegendPadding * 2 + SwatchWidth + 8 + width,
               LegendPadding * 2 + metrics.height() + 4 + rowHeight * static_cast<int>(rows.size()));
}

void BrainMapPainter::PaintLegend(QPainter& painter, const QPoint& topLeft) {
  const QFontMetrics metrics(painter.font());
  const int rowHeight = metrics.height() + 6;
  const QSize size = LegendSize(painter.font());
  painter.setPen(QColor(190, 190, 190));
  painter.setBrush(Qt::white);
  painter.drawRect(QRect(topLeft, size).adjusted(0, 0, -1, -1));
  QFont bold = painter.font();
  bold.setBold(true);
  // Confines the bold font to the heading: the rows below must be drawn in the font that
  // LegendSize measured.
  painter.save();
  painter.setFont(bold);
  painter.setPen(Qt::black);
  painter.drawText(QPoint(topLeft.x() + LegendPadding, topLeft.y() + LegendPadding + metrics.ascent()),
                   QStringLiteral("Legend"));
  painter.restore();

  int y = topLeft.y() + LegendPadding + metrics.height() + 4;
  const int x = topLeft.x() + LegendPadding;
  for (const LegendRow& row : LegendRows()) {
    const QRect swatch(x, y + 2, SwatchWidth, rowHeight - 6);
    const int middle = swatch.center().y();
    painter.setRenderHint(QPainter::Antialiasing, false);
    switch (row.mark) {
      case LegendMark::Role:
        painter.setPen(LobeEdge);
        painter.setBrush(RoleColour(row.role));
        painter.drawRect(swatch.adjusted(0, 0, -1, -1));
        break;
      case LegendMark::Stages: {
        // Whole pixels for each stage. The division may leave a rest at the end of the swatch, so
        // the frame below is drawn around the painted steps rather than the full width: eight
        // stages would give 5 pixels each and a frame of 40.
        const int step = SwatchWidth / (BrainMapScene::LastLifeStage + 1);
        for (int stage = 0; stage <= BrainMapScene::LastLifeStage; ++stage) {
          painter.setPen(Qt::NoPen);
          // Role 3 merely serves as the sample; LobeColour pales every role by the same rule.
          painter.setBrush(LobeColour(3, stage));
          painter.drawRect(QRect(x + stage * step, swatch.top(), step, swatch.height()));
        }
        painter.setPen(LobeEdge);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(x, swatch.top(), step * (BrainMapScene::LastLifeStage + 1), swatch.height()).adjusted(0, 0, -1, -1));
        break;
      }
      case LegendMark::Overlap:
        painter.setPen(QPen(OverlapColour(), 2));
        painter.setBrush(Qt::NoBrush);
        // Drawn one pixel further in, since a thicker pen also paints outside the rectangle's
        // outline.
        painter.drawRect(swatch.adjusted(1, 1, -1, -1));
        Hatch(painter, swatch.adjusted(2, 2, -2, -2), OverlapColour(), HatchStep);
        break;
      case LegendMark::Selected:
        painter.setPen(QPen(SelectedEdge, 3));
        painter.setBrush(RoleColour(MapLobe::InterneuroneRole));
        painter.drawRect(swatch.adjusted(1, 1, -1, -1));
        break;
      case LegendMark::D0:
      case LegendMark::D1: {
        const int dendrite = row.mark == LegendMark::D0 ? 0 : 1;
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(ArrowPen(dendrite, 2.5));
        // The line stops 8 pixels before the swatch's end and the head is 9 long, so they overlap
        // by a pixel and show no gap.
        painter.drawLine(QPointF(x, middle), QPointF(x + SwatchWidth - 8, middle));
        ArrowHead(painter, QPointF(x + SwatchWidth, middle), QPointF(1, 0), 9, ArrowColour(dendrite));
        break;
      }
      case LegendMark::OutsideFile: {
        QPen dashed(LobeEdge, 1, Qt::DashLine);
        painter.setPen(dashed);
        painter.setBrush(RoleColour(MapLobe::InterneuroneRole));
        painter.drawRect(swatch.adjusted(0, 0, -1, -1));
        break;
      }
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::black);
    painter.drawText(QRect(x + SwatchWidth + 8, y, size.width(), rowHeight), Qt::AlignLeft | Qt::AlignVCenter, row.text);
    y += rowHeight;
  }
}

int BrainMapPainter::PictureCellSize(const BrainMapScene& scene, int cellSize) {
  // The longer side decides for both directions. The limit passed on leaves out the margin and the
  // closing pixel that SceneSize adds, so it applies to the cells alone.
  return BrainMap::CellSizeWithin(cellSize, std::max(scene.canvas.width, scene.canvas.height),
                                  PictureLimit - Margin - 1);
}

QSize BrainMapPainter::PictureSize(const BrainMapScene& scene, int cellSize, const QFont& font) {
  const QSize map = SceneSize(scene, PictureCellSize(scene, cellSize));
  const QSize legend = LegendSize(font);
  // The padding counts twice, as the gap between map and legend and as the right border: a map 400
  // wide and a legend 250 wide give 666. The legend starts Margin below the top, so that is added
  // to its height before the two are compared.
  return QSize(map.width() + LegendPadding + legend.width() + LegendPadding,
               std::max(map.height(), legend.height() + Margin) + LegendPadding);
}

// `size` must come from PictureSize for the same scene, cell size and font. The reduced cell size
// is worked out again here, so callers pass the one they asked for.
void BrainMapPainter::PaintPicture(QPainter& painter, const BrainMapScene& scene, int cellSize, const QSize& size) {
  const int cells = PictureCellSize(scene, cellSize);
  const QSize map = SceneSize(scene, cells);
  // A new QImage has undefined pixels, and map and legend leave strips between and below them, so
  // the whole area is filled first.
  painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  PaintScene(painter, scene, cells, QRect(QPoint(0, 0), map));
  PaintLegend(painter, QPoint(map.width() + LegendPadding, Margin));
}

QImage BrainMapPainter::Picture(const BrainMapScene& scene, int cellSize, const QFont& font) {
  const QSize size = PictureSize(scene, cellSize, font);
  QImage image(size, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setFont(font);
  PaintPicture(painter, scene, cellSize, size);
  return image;
}

QByteArray BrainMapPainter::PngPicture(const BrainMapScene& scene, int cellSize, const QFont& font) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // An empty array stands for failure, so a caller must check for it before writing the bytes to a
  // file.
  if (!Picture(scene, cellSize, font).save(&buffer, "PNG")) return {};
  return bytes;
}

QByteArray BrainMapPainter::SvgPicture(const BrainMapScene& scene, int cellSize, const QFont& font,
                                       const QString& title) {
#if !TESSALY_HAVE_SVG
  // Built without QtSvg: no picture, which the caller reports as not saved.
  (void)scene;
  (void)cellSize;
  (void)font;
  (void)title;
  return {};
#else
  const QSize size = PictureSize(scene, cellSize, font);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(size);
  // With the view box equal to the size, one drawing unit is one pixel and PaintPicture's
  // coordinates hold unchanged.
  generator.setViewBox(QRect(QPoint(0, 0), size));
  generator.setTitle(title);
  {
    // The inner block ends the painter before the bytes are returned: QSvgGenerator writes the
    // document to its device only when painting ends.
    QPainter painter(&generator);
    painter.setFont(font);
    PaintPicture(painter, scene, cellSize, size);
  }
  return bytes;
#endif
}

}  // namespace tessaly
