#pragma once

#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>

namespace tessaly {

// The program's style: the platform's own, except that the menu bar's
// overflow arrow is loaded only when it is first drawn. A menu bar asks for
// that arrow as it is built, and loading the first picture of a run loads
// every image format plugin there is: several milliseconds of start-up for
// an arrow that shows only when the menus do not fit.
class ApplicationStyle : public QProxyStyle {
  Q_OBJECT

 public:
  ApplicationStyle();

  QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

// Makes a new ApplicationStyle the application's style. Call it once the
// QApplication exists and before any window is built.
void InstallApplicationStyle();

// An icon of a style's standard set, fetched from the style the first time it
// is drawn or measured.
class DeferredStandardIcon : public QIconEngine {
 public:
  DeferredStandardIcon(QStyle* style, QStyle::StandardPixmap which);

  bool Loaded() const { return loaded_; }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
  QString key() const override;
  QIconEngine* clone() const override;

 private:
  const QIcon& Icon();

  QPointer<QStyle> style_;
  QStyle::StandardPixmap which_;
  QIcon icon_;
  bool loaded_ = false;
};

}  // namespace tessaly
