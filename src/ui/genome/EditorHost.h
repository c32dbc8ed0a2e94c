#pragma once

#include <string>

class QWidget;

namespace tessaly {

class Gene;

// What gene editor windows need from the main window.
class EditorHost {
 public:
  virtual ~EditorHost() = default;
  // The main window (editor windows cascade from its position).
  virtual QWidget* MainWindow() = 0;
  // OpenWindowCount has changed: set the window-count caption and refresh
  // the space readout (ShowSpaceRemaining(false)).
  virtual void OpenWindowCountChanged() = 0;
  // Rewrite the gene's row in the gene list (RefreshGeneRow).
  virtual void RefreshGeneRow(Gene& gene) = 0;
  // Status bar panel 2 (slider readouts).
  virtual void SetStatusPanel2(const std::string& text) = 0;
};

}  // namespace tessaly
