#pragma once

#include <QWidget>

namespace tessaly {

// The brain map's legend: the role colours, paler later life stages, shared
// cells, the selection, the D0 and D1 arrows and lobes outside the file's
// ranges.
class BrainMapLegend : public QWidget {
  Q_OBJECT

 public:
  explicit BrainMapLegend(QWidget* parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace tessaly
