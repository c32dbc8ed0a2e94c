#include "app/ProcessingForm.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>

#include "app/Twips.h"

namespace tessaly {

ProcessingForm* ProcessingForm::current_ = nullptr;

ProcessingForm::ProcessingForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      StatusLabel(new QLabel(QStringLiteral("Thinking ..."), this)),
      ProgressBar(new QProgressBar(this)) {
  setObjectName(QStringLiteral("ProcessingForm"));
  setWindowTitle(QStringLiteral("Please Wait"));
  setModal(false);
  StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
  ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
  ProgressBar->setRange(0, 100);
  ProgressBar->setValue(0);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(PixelsFromTwips(180), PixelsFromTwips(180), PixelsFromTwips(180),
                             PixelsFromTwips(180));
  layout->addWidget(StatusLabel);
  layout->addWidget(ProgressBar);
  setFixedSize(SizeFromTwips(3615, 1185).expandedTo(layout->minimumSize()));
  CentreWindow(*this);
  current_ = this;
}

ProcessingForm::~ProcessingForm() {
  if (current_ == this) current_ = nullptr;
}

ProcessingForm* ProcessingForm::Current() { return current_; }

void ProcessingForm::ShowBusy() {
  show();
  ProcessPendingEvents();
  sinceYield_.start();
}

void ProcessingForm::SetProgress(int percent) {
  if (!isVisible()) return;
  ShowValue(percent);
  Yield();
}

// A progress bar redraws itself at once whenever its value changes; here it
// waits for the next events instead, so a step costs next to nothing.
void ProcessingForm::ShowValue(int percent) {
  percent = std::clamp(percent, 0, 100);
  if (percent == ProgressBar->value()) return;
  ProgressBar->setUpdatesEnabled(false);
  ProgressBar->setValue(percent);
  ProgressBar->setUpdatesEnabled(true);  // schedules the redraw
}

void ProcessingForm::Yield() {
  if (sinceYield_.isValid() && sinceYield_.elapsed() < YieldIntervalMs) return;
  ProcessPendingEvents();
  sinceYield_.start();
}

int ProcessingForm::Progress() const { return ProgressBar->value(); }

void ProcessingForm::ProcessPendingEvents() {
  // User input is held back: the work under way is not re-entered from a
  // click, but the windows repaint and the bar moves.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ProcessingForm::GeneReached(int percent) {
  Yield();
  if (isVisible()) ShowValue(percent);
}

void ProcessingForm::reject() {}

void ProcessingForm::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace tessaly
