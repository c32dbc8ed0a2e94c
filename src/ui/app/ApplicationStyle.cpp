#include "app/ApplicationStyle.h"

#include <QApplication>

namespace tessaly {

ApplicationStyle::ApplicationStyle() = default;

QIcon ApplicationStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                     const QWidget* widget) const {
  // Asked for without an option, as the menu bar asks, the arrow depends on
  // nothing the call passes.
  if (standardIcon == SP_ToolBarHorizontalExtensionButton && option == nullptr) {
    return QIcon(new DeferredStandardIcon(baseStyle(), standardIcon));
  }
  return QProxyStyle::standardIcon(standardIcon, option, widget);
}

void InstallApplicationStyle() { QApplication::setStyle(new ApplicationStyle); }

DeferredStandardIcon::DeferredStandardIcon(QStyle* style, QStyle::StandardPixmap which)
    : style_(style), which_(which) {}

const QIcon& DeferredStandardIcon::Icon() {
  if (!loaded_) {
    loaded_ = true;
    // A style replaced meanwhile leaves the icon empty rather than pointing at
    // a deleted style.
    if (style_) icon_ = style_->standardIcon(which_);
  }
  return icon_;
}

void DeferredStandardIcon::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) {
  Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize DeferredStandardIcon::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
  return Icon().actualSize(size, mode, state);
}

QPixmap DeferredStandardIcon::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
  return Icon().pixmap(size, mode, state);
}

QList<QSize> DeferredStandardIcon::availableSizes(QIcon::Mode mode, QIcon::State state) {
  return Icon().availableSizes(mode, state);
}

QString DeferredStandardIcon::key() const { return QStringLiteral("DeferredStandardIcon"); }

QIconEngine* DeferredStandardIcon::clone() const { return new DeferredStandardIcon(*this); }

}  // namespace tessaly
