#include "app/DeferredPage.h"

#include <QShowEvent>
#include <QVBoxLayout>
#include <utility>

namespace tessaly {

DeferredPage::DeferredPage(Factory factory, QWidget* parent) : QWidget(parent), factory_(std::move(factory)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
}

QWidget* DeferredPage::Contents() {
  if (contents_ != nullptr) return contents_;
  contents_ = factory_(this);
  factory_ = nullptr;
  layout()->addWidget(contents_);
  // A layout shows a widget added to a shown parent only later, from the event
  // loop; the contents must be there before the page is first drawn.
  if (isVisible()) {
    contents_->show();
    layout()->activate();
  }
  if (built) built(contents_);
  return contents_;
}

void DeferredPage::showEvent(QShowEvent* event) {
  Contents();
  QWidget::showEvent(event);
}

}  // namespace tessaly
