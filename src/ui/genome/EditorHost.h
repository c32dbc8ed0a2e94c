#pragma once

#include <string>

class QWidget;

namespace tessaly {

// What gene editor windows need from the main window.
class EditorHost {
 public:
  virtual ~EditorHost() = default;
  // The main window (editor windows cascade from its position).
  virtual QWidget* MainWindow() = 0;
  // Status bar panel 2 (slider readouts).
  virtual void SetStatusPanel2(const std::string& text) = 0;
};

}  // namespace tessaly
