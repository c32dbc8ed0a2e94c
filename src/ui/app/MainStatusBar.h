#pragma once

#include <QStatusBar>
#include <string>

#include "app/StatusTexts.h"

class QLabel;

namespace tessaly {

// The main window's three-panel status bar: the genome's file state, the
// readout panel (sliders, caption mode, space remaining) and the help hint.
class MainStatusBar : public QStatusBar {
  Q_OBJECT

 public:
  explicit MainStatusBar(QWidget* parent = nullptr);

  // Panel 1, shortened to "..." and the last 20 characters when longer.
  void SetFileStatus(const std::string& text);
  // Panel 1 starts with "* " while the genome has unsaved changes.
  void SetModified(bool modified);
  void SetPanel2(const std::string& text);

  QString Panel1Text() const;
  QString Panel1ToolTip() const;
  QString Panel2Text() const;
  QString Panel3Text() const;

 private:
  void ShowPanel1();

  std::string fileStatus_ = StatusTexts::NoGenomeLoaded;
  bool modified_ = false;
  QLabel* panel1_;
  QLabel* panel2_;
  QLabel* panel3_;
};

}  // namespace tessaly
