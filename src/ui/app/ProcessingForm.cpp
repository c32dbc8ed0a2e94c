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
}

void ProcessingForm::SetProgress(int percent) {
  if (!isVisible()) return;
  ProgressBar->setValue(std::clamp(percent, 0, 100));
  ProcessPendingEvents();
}

int ProcessingForm::Progress() const { return ProgressBar->value(); }

void ProcessingForm::ProcessPendingEvents() {
  // User input is held back: the work under way is not re-entered from a
  // click, but the windows repaint and the bar moves.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ProcessingForm::GeneReached(int percent) {
  ProcessPendingEvents();
  if (isVisible()) ProgressBar->setValue(std::clamp(percent, 0, 100));
}

void ProcessingForm::reject() {}

void ProcessingForm::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace tessaly
