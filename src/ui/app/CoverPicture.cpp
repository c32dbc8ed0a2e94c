#include "app/CoverPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace tessaly {

namespace {

constexpr double Pi = 3.14159265358979323846;

// A band of the given width along a line of points, as one polygon. Filling
// it draws what a wide pen would, at a fraction of the cost of stroking: the
// picture is drawn on the first paint of every start.
QPolygonF Band(const QPolygonF& line, double width) {
  const qsizetype count = line.size();
  QPolygonF band(2 * count);
  for (qsizetype i = 0; i < count; ++i) {
    const QPointF along = line[std::min(i + 1, count - 1)] - line[std::max<qsizetype>(i - 1, 0)];
    const double length = std::hypot(along.x(), along.y());
    const QPointF side = length > 0 ? QPointF(-along.y(), along.x()) * (width / 2 / length) : QPointF(0, width / 2);
    band[i] = line[i] + side;
    band[2 * count - 1 - i] = line[i] - side;
  }
  return band;
}

}  // namespace

CoverPicture::CoverPicture(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Image1"));
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void CoverPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF area = rect();

  QLinearGradient sky(area.topLeft(), area.bottomLeft());
  sky.setColorAt(0.0, QColor(8, 38, 44));
  sky.setColorAt(0.55, QColor(18, 84, 70));
  sky.setColorAt(1.0, QColor(6, 30, 24));
  painter.fillRect(area, sky);

  QRadialGradient glow(area.center() + QPointF(0, area.height() * 0.05), area.width() * 0.55);
  glow.setColorAt(0.0, QColor(120, 220, 200, 70));
  glow.setColorAt(1.0, QColor(120, 220, 200, 0));
  painter.fillRect(area, glow);

  // Two strands winding across the page, joined by rungs: upright bars on
  // whole pixels whose ends the strands cover.
  const double midY = area.height() * 0.62;
  const double amplitude = area.height() * 0.12;
  const double wavelength = area.width() / 2.2;
  const int width = static_cast<int>(area.width());
  QPolygonF strandA;
  QPolygonF strandB;
  for (int x = 0; x <= width; x += 2) {
    const double offset = amplitude * std::sin(2 * Pi * x / wavelength);
    strandA << QPointF(x, midY + offset);
    strandB << QPointF(x, midY - offset);
  }
  const int rungStep = std::max(8, static_cast<int>(wavelength / 12));
  for (int x = rungStep / 2; x < width; x += rungStep) {
    const double phase = 2 * Pi * x / wavelength;
    const QColor rung = std::cos(phase) > 0 ? QColor(240, 200, 90, 170) : QColor(110, 200, 230, 120);
    const double reach = std::abs(amplitude * std::sin(phase));
    const int top = static_cast<int>(std::lround(midY - reach));
    painter.fillRect(QRect(x - 1, top, 3, static_cast<int>(std::lround(midY + reach)) - top), rung);
  }
  painter.setPen(Qt::NoPen);
  if (strandA.size() > 1) {
    // Winding fill: where a very small picture bends a band over itself, the
    // overlap stays filled.
    painter.setBrush(QColor(152, 236, 216));
    painter.drawPolygon(Band(strandA, 4), Qt::WindingFill);
    painter.setBrush(QColor(103, 198, 222));
    painter.drawPolygon(Band(strandB, 4), Qt::WindingFill);
  }

  // A scatter of faint cells.
  for (int i = 0; i < 40; ++i) {
    const double fx = std::fmod(i * 0.618034, 1.0);
    const double fy = std::fmod(i * 0.414214 + 0.13, 1.0) * 0.5;
    const double r = 2.0 + (i % 5);
    painter.setBrush(QColor(200, 255, 240, 25 + (i % 4) * 12));
    painter.drawEllipse(QPointF(fx * area.width(), fy * area.height()), r, r);
  }
}

}  // namespace tessaly
