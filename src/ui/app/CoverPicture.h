#pragma once

#include <QWidget>

namespace tessaly {

// The picture of the "Cover" page, drawn to fill the page at any size: a
// deep green gradient with a strand of paired bases winding across it.
class CoverPicture : public QWidget {
  Q_OBJECT

 public:
  explicit CoverPicture(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace tessaly
