#include "analysis/ChromosomeMapPicture.h"

#include <QPainter>
#include <cmath>

#include "app/Twips.h"

namespace tessaly {

ChromosomeMapPicture::ChromosomeMapPicture(int widthTwips, int heightTwips, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ChromosomePicture"));
  setFixedSize(SizeFromTwips(widthTwips, heightTwips));
  // Every pixel is painted from the kept drawing.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize ChromosomeMapPicture::PixelSize() const {
  const qreal ratio = devicePixelRatioF();
  return QSize(static_cast<int>(std::lround(width() * ratio)), static_cast<int>(std::lround(height() * ratio)));
}

QColor ChromosomeMapPicture::Background() const { return palette().color(QPalette::Base); }

void ChromosomeMapPicture::SetDrawing(QImage drawing) {
  drawing_ = std::move(drawing);
  // Drawn in screen pixels: the image covers the picture without scaling.
  drawing_.setDevicePixelRatio(devicePixelRatioF());
  update();
}

void ChromosomeMapPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Background());
  if (!drawing_.isNull()) painter.drawImage(QPointF(0, 0), drawing_);
}

}  // namespace tessaly
