#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <cstdint>
#include <functional>

namespace tessaly {

// Draws the chromosome map of a genome image into an image of the picture's
// size in pixels, one image pixel for each pixel of the map: what lies
// beyond the picture is left out, nothing is scaled.
class ChromosomeMapImage {
 public:
  // Told before every hundredth byte how many of how many are drawn.
  using Progress = std::function<void(int drawn, int length)>;

  // The map of the first `length` bytes on a `background` picture.
  static QImage Draw(QSize pixelSize, const QColor& background, const std::uint8_t* bytes, int length,
                     const Progress& progress = {});
};

}  // namespace tessaly
