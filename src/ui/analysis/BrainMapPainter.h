#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSize>

#include "analysis/BrainMap.h"

class QFont;
class QPainter;

namespace tessaly {

struct BrainMapScene;

// Draws the brain map: the grid with its rulers, every lobe shown at the
// scene's life stage in its role's colour (paler the later in life it is
// switched on) with its label, the cells lobes share, the selected lobe's
// dendrite arrows, and the legend. The window, the saved pictures and the
// benchmark all draw through here.
class BrainMapPainter {
 public:
  // Room for the rulers left of and above the grid, in pixels.
  static constexpr int Margin = 28;
  // Saved pictures draw the map within this many pixels each way.
  static constexpr int PictureLimit = 8000;

  static QColor RoleColour(int role);
  // The role's colour, paler for each life stage after "Embryo".
  static QColor LobeColour(int role, int switchOn);
  static QColor ArrowColour(int dendrite);
  static QColor OverlapColour();

  // The pixel of a grid point, and the grid point under a pixel.
  static QPointF ToPixels(GridPoint point, int cellSize);
  static GridPoint ToGrid(QPointF pixel, int cellSize);
  static QRect PixelRect(const CellRect& cells, int cellSize);
  // The size of the drawn grid with its rulers.
  static QSize SceneSize(const BrainMapScene& scene, int cellSize);

  // Draws the part of the scene within `exposed` (pixels), the rulers with
  // their top left corner at `rulersAt` (the top left of what the screen
  // shows, so that they stay in sight when the map scrolls).
  static void PaintScene(QPainter& painter, const BrainMapScene& scene, int cellSize, const QRect& exposed,
                         QPoint rulersAt = QPoint(0, 0));
  // The column numbers along the top and the row numbers down the left,
  // every eight cells, on white bands Margin pixels deep.
  static void PaintRulers(QPainter& painter, const BrainMapScene& scene, int cellSize, const QRect& exposed,
                          QPoint at);

  // The legend, in the painter's font.
  static QSize LegendSize(const QFont& font);
  static void PaintLegend(QPainter& painter, const QPoint& topLeft);

  // The whole map with the legend beside it, at the cell size or the
  // largest smaller one that keeps within PictureLimit.
  static int PictureCellSize(const BrainMapScene& scene, int cellSize);
  static QSize PictureSize(const BrainMapScene& scene, int cellSize, const QFont& font);
  static QImage Picture(const BrainMapScene& scene, int cellSize, const QFont& font);
  static QByteArray PngPicture(const BrainMapScene& scene, int cellSize, const QFont& font);
  static QByteArray SvgPicture(const BrainMapScene& scene, int cellSize, const QFont& font, const QString& title);

 private:
  static void PaintPicture(QPainter& painter, const BrainMapScene& scene, int cellSize, const QSize& size);
};

}  // namespace tessaly
