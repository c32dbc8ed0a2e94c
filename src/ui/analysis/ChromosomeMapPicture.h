#pragma once

#include <QImage>
#include <QWidget>

namespace tessaly {

// The picture the chromosome map is drawn on: a fixed area with the system
// window colour behind it that keeps its drawing when covered and
// uncovered. The drawing is shown pixel for pixel on the screen, whatever
// the screen's device pixel ratio: one pixel of the map is one pixel of the
// screen.
class ChromosomeMapPicture : public QWidget {
  Q_OBJECT

 public:
  // The picture's size in twips.
  ChromosomeMapPicture(int widthTwips, int heightTwips, QWidget* parent = nullptr);

  // The size of the picture in screen pixels: the size of the drawing.
  QSize PixelSize() const;
  QColor Background() const;

  // Shows a drawing of PixelSize(); an empty image clears the picture.
  void SetDrawing(QImage drawing);
  void Clear() { SetDrawing(QImage()); }
  const QImage& Drawing() const { return drawing_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage drawing_;
};

}  // namespace tessaly
