/*
 * Shows the brain map's legend in a widget of fixed size; size hint and painting both use the
 * widget's font, so the drawing fills exactly the size asked for.
 */
#include "analysis/BrainMapLegend.h"

#include <QPainter>

#include "analysis/BrainMapPainter.h"

namespace tessaly {

BrainMapLegend::BrainMapLegend(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("BrainMapLegend"));
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize BrainMapLegend::sizeHint() const { return BrainMapPainter::LegendSize(font()); }

void BrainMapLegend::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  BrainMapPainter::PaintLegend(painter, QPoint(0, 0));
}

}  // namespace tessaly
