/*
 * Turns mouse, wheel and key input into selections, drags and requests, and has BrainMapPainter
 * draw the scene. Pixels become grid points at the current cell size, and BrainMap then finds the
 * lobe and the edge there. A press records the lobe's cells in a Drag, a move works out new cells
 * from that start, and the release puts the old cells back before lobeDropped hands on the new
 * ones. Just the widget's own copy of the scene is changed here; the owner stores the cells and
 * answers with SetScene.
 */
#include "analysis/BrainMapPicture.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>
#include <cmath>

#include "analysis/BrainMapPainter.h"

namespace tessaly {

namespace {

// The mouse takes hold of an edge this many pixels either side of it.
constexpr double EdgePixels = 5.0;

// A handle is a set of edge bits, so a corner is two edges joined and needs its own case. Opposite
// corners lie on the same diagonal and share a cursor.
Qt::CursorShape CursorFor(int handle) {
  using namespace DragHandle;
  switch (handle) {
    case Left:
    case Right:
      return Qt::SizeHorCursor;
    case Top:
    case Bottom:
      return Qt::SizeVerCursor;
    case Top | Left:
    case Bottom | Right:
      return Qt::SizeFDiagCursor;
    case Top | Right:
    case Bottom | Left:
      return Qt::SizeBDiagCursor;
    case Move:
      return Qt::SizeAllCursor;
    default:
      return Qt::ArrowCursor;
  }
}

}  // namespace

BrainMapPicture::BrainMapPicture(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("BrainMapPicture"));
  setFocusPolicy(Qt::StrongFocus);
  // Without tracking, Qt sends moves only while a button is down, and the cursor would not change
  // over an edge.
  setMouseTracking(true);
  // Qt then does not clear the widget before painting, so PaintScene has to cover the whole
  // exposed rectangle.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAccessibleName(QStringLiteral("Brain map"));
  scene_.Recount();
  FitSize();
}

void BrainMapPicture::SetScene(BrainMapScene scene) {
  // A drag names its lobe by its place in the old list, so it ends, without a signal, before the
  // list is replaced.
  drag_ = Drag{};
  scene_ = std::move(scene);
  scene_.Recount();
  FitSize();
  update();
}

void BrainMapPicture::Select(int index) {
  // A place outside the list, or a lobe hidden at the life stage, counts as no selection.
  if (!scene_.Shown(index)) index = -1;
  if (index == scene_.selected) return;
  scene_.selected = index;
  // The arrows are all that depends on the selection, so a full Recount is not needed.
  scene_.arrows = BrainMap::ArrowsOf(scene_.lobes, index);
  update();
  emit lobeSelected(index);
}

void BrainMapPicture::SetCellSize(int cellSize) {
  if (cellSize == cellSize_) return;
  cellSize_ = cellSize;
  FitSize();
  update();
}

QPoint BrainMapPicture::PixelOf(GridPoint point) const {
  return BrainMapPainter::ToPixels(point, cellSize_).toPoint();
}

QSize BrainMapPicture::sizeHint() const { return BrainMapPainter::SceneSize(scene_, cellSize_); }

void BrainMapPicture::FitSize() {
  const QSize size = sizeHint();
  if (size != this->size()) resize(size);
}

GridPoint BrainMapPicture::GridAt(QPointF pixel) const { return BrainMapPainter::ToGrid(pixel, cellSize_); }

// The reach is the same in pixels at each zoom: 0.5 cells at 10 pixels per cell, 0.25 at 20.
double BrainMapPicture::EdgeCells() const { return EdgePixels / cellSize_; }

void BrainMapPicture::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setFont(font());
  // In a scroll area the visible region begins at the viewport's corner, which is where the rulers
  // belong.
  BrainMapPainter::PaintScene(painter, scene_, cellSize_, event->rect(), visibleRegion().boundingRect().topLeft());
}

// The index is not checked: it has to come from a drag, whose lobe was found in this same list.
// Recounting keeps overlaps and arrows right during the drag, and the widget grows or shrinks with
// the grid.
void BrainMapPicture::ShowCells(int index, const CellRect& cells) {
  MapLobe& lobe = scene_.lobes[static_cast<std::size_t>(index)];
  if (lobe.cells == cells) return;
  lobe.cells = cells;
  scene_.Recount();
  FitSize();
  update();
}

void BrainMapPicture::CancelDrag() {
  if (!Dragging()) return;
  const Drag drag = drag_;
  // Cleared before the signal goes out, so that a receiver asking Dragging() hears that the drag
  // is over.
  drag_ = Drag{};
  ShowCells(drag.index, drag.start);
  emit lobeDragged(drag.index);
}

void BrainMapPicture::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  setFocus(Qt::MouseFocusReason);
  const GridPoint point = GridAt(event->position());
  const int index = BrainMap::LobeAt(scene_.lobes, point, scene_.lifeStage);
  Select(index);
  // A press on empty grid has cleared the selection and starts no drag.
  if (index < 0) return;
  const CellRect cells = scene_.lobes[static_cast<std::size_t>(index)].cells;
  drag_ = Drag{index, BrainMap::HandleAt(cells, point, EdgeCells()), cells, point};
}

void BrainMapPicture::mouseMoveEvent(QMouseEvent* event) {
  if (!Dragging()) {
    UpdateCursor(event->position());
    return;
  }
  const GridPoint point = GridAt(event->position());
  // Measured from the press and applied to the starting cells, so that rounding does not add up
  // over many moves. Pressed at 4.3 and now at 6.9, the lobe goes 3 columns; at 4.7 it stays.
  const int dx = static_cast<int>(std::lround(point.x - drag_.pressed.x));
  const int dy = static_cast<int>(std::lround(point.y - drag_.pressed.y));
  const CellRect cells = BrainMap::Dragged(drag_.start, drag_.handle, dx, dy);
  if (cells == scene_.lobes[static_cast<std::size_t>(drag_.index)].cells) return;
  ShowCells(drag_.index, cells);
  emit lobeDragged(drag_.index);
}

void BrainMapPicture::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !Dragging()) {
    QWidget::mouseReleaseEvent(event);
    return;
  }
  const Drag drag = drag_;
  // The drag is over before lobeDropped, whose receiver may replace the scene.
  drag_ = Drag{};
  const CellRect cells = scene_.lobes[static_cast<std::size_t>(drag.index)].cells;
  // A plain click, or a drag back to the start, changes nothing and hands nothing on.
  if (cells == drag.start) return;
  // The map shows the lobe as the genome holds it until the genome takes
  // the new cells.
  ShowCells(drag.index, drag.start);
  emit lobeDropped(drag.index, cells);
}

void BrainMapPicture::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // A drag still under way is given up first, so that LobeAt looks at the lobe's old cells.
  CancelDrag();
  const int index = BrainMap::LobeAt(scene_.lobes, GridAt(event->position()), scene_.lifeStage);
  if (index >= 0) emit lobeOpened(index);
}

void BrainMapPicture::wheelEvent(QWheelEvent* event) {
  if ((event->modifiers() & Qt::ControlModifier) == 0 || event->angleDelta().y() == 0) {
    // An ignored event goes on to the parent, so the wheel without Ctrl still scrolls the map.
    event->ignore();
    return;
  }
  emit zoomRequested(event->angleDelta().y() > 0 ? 1 : -1, event->position().toPoint());
  event->accept();
}

void BrainMapPicture::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && Dragging()) {
    CancelDrag();
    return;
  }
  const MapLobe* selected = scene_.Selected();
  // During a drag the arrow keys and Enter do nothing here, so a key cannot store cells halfway
  // through it.
  if (selected == nullptr || Dragging()) {
    QWidget::keyPressEvent(event);
    return;
  }
  int dx = 0;
  int dy = 0;
  switch (event->key()) {
    case Qt::Key_Left: dx = -1; break;
    case Qt::Key_Right: dx = 1; break;
    case Qt::Key_Up: dy = -1; break;
    case Qt::Key_Down: dy = 1; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      emit lobeOpened(scene_.selected);
      return;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  const bool resize = (event->modifiers() & Qt::ShiftModifier) != 0;
  // Shift+Left takes the right edge back by one column, and Shift+Down takes the bottom edge down
  // by one row.
  const int handle = resize ? (dx != 0 ? DragHandle::Right : DragHandle::Bottom) : DragHandle::Move;
  const CellRect cells = BrainMap::Dragged(selected->cells, handle, dx, dy);
  // Unlike a drag, a key does not show the new cells first; they appear when the owner sets the
  // changed scene.
  if (cells != selected->cells) emit lobeDropped(scene_.selected, cells);
}

void BrainMapPicture::UpdateCursor(QPointF pixel) {
  const GridPoint point = GridAt(pixel);
  const int index = BrainMap::LobeAt(scene_.lobes, point, scene_.lifeStage);
  const int handle = index < 0 ? DragHandle::None
                               : BrainMap::HandleAt(scene_.lobes[static_cast<std::size_t>(index)].cells, point,
                                                    EdgeCells());
  setCursor(CursorFor(handle));
}

QString BrainMapPicture::ToolTipAt(QPointF pixel) const {
  const int index = BrainMap::LobeAt(scene_.lobes, GridAt(pixel), scene_.lifeStage);
  if (index < 0) return {};
  const MapLobe& lobe = scene_.lobes[static_cast<std::size_t>(index)];
  return scene_.labels[static_cast<std::size_t>(index)] + QStringLiteral("\nColumn ") + QString::number(lobe.cells.x) +
         QStringLiteral(", row ") + QString::number(lobe.cells.y) + QStringLiteral(", ") +
         QString::number(lobe.cells.width) + QStringLiteral(" x ") + QString::number(lobe.cells.height) +
         QStringLiteral(" neurones");
}

bool BrainMapPicture::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const QString text = ToolTipAt(help->pos());
    // With no lobe under the mouse, the tip of one just left is taken away.
    if (text.isEmpty()) {
      QToolTip::hideText();
    } else {
      QToolTip::showText(help->globalPos(), text, this);
    }
    return true;
  }
  return QWidget::event(event);
}

}  // namespace tessaly
