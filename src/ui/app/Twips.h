#pragma once

#include <QSize>

class QWidget;

namespace tessaly {

// Sizes and positions are given in twips: 15 twips are one pixel at 96 DPI.
constexpr int TwipsPerPixel = 15;
constexpr int PixelsFromTwips(int twips) { return twips / TwipsPerPixel; }
constexpr int TwipsFromPixels(int pixels) { return pixels * TwipsPerPixel; }
constexpr QSize SizeFromTwips(int widthTwips, int heightTwips) {
  return QSize(PixelsFromTwips(widthTwips), PixelsFromTwips(heightTwips));
}

// Places the window so that it is centred on the screen it is on (or the
// primary screen).
void CentreWindow(QWidget& window);

}  // namespace tessaly
