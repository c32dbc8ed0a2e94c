#pragma once

#include <QWidget>
#include <functional>

class QShowEvent;

namespace tessaly {

// A tab page whose contents are built the first time the page is shown or
// asked for. Start-up then builds only the page the window opens on.
class DeferredPage : public QWidget {
 public:
  // Builds the contents as a child of the page it is given.
  using Factory = std::function<QWidget*(QWidget* page)>;

  explicit DeferredPage(Factory factory, QWidget* parent = nullptr);

  // The contents, built now if they were not yet.
  QWidget* Contents();
  template <class Page>
  Page* ContentsAs() {
    return static_cast<Page*>(Contents());
  }
  bool IsBuilt() const { return contents_ != nullptr; }

  // Run once, right after the contents are built.
  std::function<void(QWidget* contents)> built;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Factory factory_;
  QWidget* contents_ = nullptr;
};

}  // namespace tessaly
