#include "app/CoverPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace tessaly {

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

  // Two strands winding across the page, joined by rungs.
  const double midY = area.height() * 0.62;
  const double amplitude = area.height() * 0.12;
  const double wavelength = area.width() / 2.2;
  constexpr double Pi = 3.14159265358979323846;
  QPainterPath strandA;
  QPainterPath strandB;
  for (int x = 0; x <= static_cast<int>(area.width()); x += 2) {
    const double phase = 2 * Pi * x / wavelength;
    const QPointF a(x, midY + amplitude * std::sin(phase));
    const QPointF b(x, midY - amplitude * std::sin(phase));
    if (x == 0) {
      strandA.moveTo(a);
      strandB.moveTo(b);
    } else {
      strandA.lineTo(a);
      strandB.lineTo(b);
    }
  }
  const int rungStep = std::max(8, static_cast<int>(wavelength / 12));
  for (int x = rungStep / 2; x < static_cast<int>(area.width()); x += rungStep) {
    const double phase = 2 * Pi * x / wavelength;
    const double depth = std::cos(phase);
    QColor rung = depth > 0 ? QColor(240, 200, 90, 170) : QColor(110, 200, 230, 120);
    painter.setPen(QPen(rung, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(x, midY + amplitude * std::sin(phase)), QPointF(x, midY - amplitude * std::sin(phase)));
  }
  painter.setPen(QPen(QColor(170, 255, 235, 220), 4));
  painter.drawPath(strandA);
  painter.setPen(QPen(QColor(120, 220, 255, 200), 4));
  painter.drawPath(strandB);

  // A scatter of faint cells.
  painter.setPen(Qt::NoPen);
  for (int i = 0; i < 40; ++i) {
    const double fx = std::fmod(i * 0.618034, 1.0);
    const double fy = std::fmod(i * 0.414214 + 0.13, 1.0) * 0.5;
    const double r = 2.0 + (i % 5);
    painter.setBrush(QColor(200, 255, 240, 25 + (i % 4) * 12));
    painter.drawEllipse(QPointF(fx * area.width(), fy * area.height()), r, r);
  }
}

}  // namespace tessaly
