#pragma once

#include <QWidget>

#include "analysis/BrainMapScene.h"

namespace tessaly {

// The drawing surface of the brain map. A click selects the lobe under the
// mouse; dragging a lobe moves it and dragging its edges or corners resizes
// it, shown at once and handed on when the button is released; a
// double-click asks for the lobe's window; Ctrl with the wheel asks to zoom.
// With the keyboard: the arrow keys move the selected lobe by a cell,
// Shift with them moves its right or bottom edge, Enter opens it and Escape
// gives up a drag.
class BrainMapPicture : public QWidget {
  Q_OBJECT

 public:
  explicit BrainMapPicture(QWidget* parent = nullptr);

  void SetScene(BrainMapScene scene);
  const BrainMapScene& Scene() const { return scene_; }
  // Selects the lobe at the list place (-1: none), as a click does.
  void Select(int index);

  void SetCellSize(int cellSize);
  int CellSize() const { return cellSize_; }

  // The pixel at the middle of a grid point, for the tests and the window.
  QPoint PixelOf(GridPoint point) const;
  bool Dragging() const { return drag_.index >= 0; }

  QSize sizeHint() const override;

 signals:
  void lobeSelected(int index);
  // A drag shows the lobe at new cells, not yet handed on.
  void lobeDragged(int index);
  // A drag or a key gave the lobe new cells.
  void lobeDropped(int index, tessaly::CellRect cells);
  void lobeOpened(int index);
  // Ctrl with the wheel: zoom in (steps > 0) or out about the pixel.
  void zoomRequested(int steps, QPoint anchor);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;

 private:
  struct Drag {
    int index = -1;
    int handle = 0;
    CellRect start;
    GridPoint pressed;
  };
  GridPoint GridAt(QPointF pixel) const;
  // How near an edge the mouse takes hold of it, in cells.
  double EdgeCells() const;
  void ShowCells(int index, const CellRect& cells);
  void CancelDrag();
  void FitSize();
  void UpdateCursor(QPointF pixel);
  QString ToolTipAt(QPointF pixel) const;

  BrainMapScene scene_;
  int cellSize_ = BrainMap::DefaultCellSize;
  Drag drag_;
};

}  // namespace tessaly
