#pragma once

#include <QDialog>
#include <QElapsedTimer>

#include "genome/Genome.h"

class QLabel;
class QProgressBar;

namespace tessaly {

// The busy dialog: "Please Wait", "Thinking ..." and a progress bar, no
// buttons. It keeps the program painting while long work runs on the
// user-interface thread. At most one exists at a time; Current() finds it,
// so work started by a caller with the dialog up can move its bar.
class ProcessingForm : public QDialog, public ParseProgress {
  Q_OBJECT

 public:
  explicit ProcessingForm(QWidget* parent = nullptr);
  ~ProcessingForm() override;

  // The busy dialog that exists now, or nullptr.
  static ProcessingForm* Current();

  // Shows the dialog and lets it paint.
  void ShowBusy();
  // Sets the bar (0..100) while the dialog is visible and lets pending
  // events run. A step per gene comes far more often than the screen can
  // show it: the bar is redrawn with the next events, and events run at
  // most once per YieldInterval.
  void SetProgress(int percent);
  int Progress() const;
  // Lets pending user-interface events run.
  static void ProcessPendingEvents();

  // ParseProgress: one step per gene read.
  void GeneReached(int percent) override;

 protected:
  void reject() override;  // the user cannot cancel the work
  void closeEvent(QCloseEvent* event) override;

 private:
  static constexpr int YieldIntervalMs = 25;

  void ShowValue(int percent);
  void Yield();

  QLabel* StatusLabel;
  QProgressBar* ProgressBar;
  QElapsedTimer sinceYield_;
  static ProcessingForm* current_;
};

}  // namespace tessaly
