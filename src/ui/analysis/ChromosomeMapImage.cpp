/*
 * Renders a chromosome map into a QImage by giving ChromosomeMap a canvas that writes pixels
 * directly. Draw prepares the background, and the canvas then clips each line and passes progress
 * on to the caller.
 */
#include "analysis/ChromosomeMapImage.h"

#include <algorithm>

#include "analysis/ChromosomeMap.h"

namespace tessaly {

namespace {

// Lines straight into the image's rows, each cut to the image's bounds.
class ImageCanvas : public ChromosomeMapCanvas {
 public:
  ImageCanvas(QImage& image, const ChromosomeMapImage::Progress& progress) : image_(image), progress_(progress) {}

  void Line(int left, int right, int y, MapColour colour) override {
    if (y < 0 || y >= image_.height()) return;
    // `right` is exclusive: a line from -3 to 5 fills columns 0 to 4.
    const int from = std::max(left, 0);
    const int to = std::min(right, image_.width());
    if (from >= to) return;
    auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
    std::fill(row + from, row + to, qRgb(colour.red, colour.green, colour.blue));
  }

  void Reached(int drawn, int length) override {
    if (progress_) progress_(drawn, length);
  }

 private:
  QImage& image_;
  // Held by reference, so the canvas must not outlive the Draw call that made it.
  const ChromosomeMapImage::Progress& progress_;
};

}  // namespace

QImage ChromosomeMapImage::Draw(QSize pixelSize, const QColor& background, const std::uint8_t* bytes, int length,
                                const Progress& progress) {
  // Negative sizes are raised to zero, which yields a null image and an early return. The 32-bit
  // format is what lets Line treat a row as QRgb values.
  QImage image(pixelSize.expandedTo(QSize(0, 0)), QImage::Format_RGB32);
  if (image.isNull()) return image;
  image.fill(background.rgb());
  ImageCanvas canvas(image, progress);
  ChromosomeMap(image.width(), image.height()).Draw(bytes, length, canvas);
  return image;
}

}  // namespace tessaly
