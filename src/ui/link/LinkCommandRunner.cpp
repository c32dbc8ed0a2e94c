/*
 * Runs a command's work on a worker thread and keeps its dialog, timer and completion on the
 * runner's own thread. Start launches the worker and the delay timer; the worker's last act queues
 * WorkEnded, which joins it, clears the display, calls the done callback and emits Ended. A
 * joinable worker_ is what counts as running, so a command whose work has returned still blocks a
 * new one until the event loop delivers WorkEnded.
 */
#include "link/LinkCommandRunner.h"

#include <QDialog>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "link/LinkTransport.h"

namespace tessaly {

LinkCommandRunner::LinkCommandRunner(LinkTransport& transport, UserPrompts& prompts, QWidget* window)
    : transport_(transport),
      prompts_(prompts, *this, [this](bool showing) { AroundBox(showing); }),
      window_(window) {
  delay_.setSingleShot(true);
  delay_.setInterval(ProgressDelayMs);
  connect(&delay_, &QTimer::timeout, this, &LinkCommandRunner::ShowProgress);
}

LinkCommandRunner::~LinkCommandRunner() {
  // Destroying a std::thread that is still joinable terminates the program, so the worker must be
  // joined before the members go.
  if (Running()) {
    Cancel();
    WaitUntilEnded();
  }
  delete dialog_;
}

bool LinkCommandRunner::Start(std::function<void()> work, std::function<void()> done) {
  if (Running()) return false;
  transport_.Resume();
  done_ = std::move(done);
  busy_.emplace();
  delay_.start();
  worker_ = std::thread([this, work = std::move(work)] {
    work();
    // Queued so that WorkEnded runs on the runner's thread; called directly it would have the
    // worker join itself.
    QMetaObject::invokeMethod(this, &LinkCommandRunner::WorkEnded, Qt::QueuedConnection);
  });
  return true;
}

void LinkCommandRunner::Cancel() {
  if (!Running()) return;
  transport_.Cancel();
  if (cancel_ != nullptr) cancel_->setEnabled(false);
}

void LinkCommandRunner::WaitUntilEnded() {
  if (!Running()) return;
  // An event loop instead of a plain join, because WorkEnded arrives as a queued event and is what
  // joins the worker and emits Ended.
  QEventLoop loop;
  connect(this, &LinkCommandRunner::Ended, &loop, &QEventLoop::quit);
  loop.exec();
}

void LinkCommandRunner::ShowProgress() {
  if (!Running()) return;
  if (dialog_ == nullptr) {
    dialog_ = MakeProgressDialog(window_);
    cancel_ = dialog_->findChild<QPushButton*>(QStringLiteral("LinkCancel"));
    connect(cancel_, &QPushButton::clicked, this, &LinkCommandRunner::Cancel);
    // Escape, or closing the dialog, cancels too.
    connect(dialog_, &QDialog::rejected, this, &LinkCommandRunner::Cancel);
  }
  // The dialog is kept between commands, and an earlier Cancel leaves its button disabled.
  cancel_->setEnabled(true);
  cancel_->setDefault(true);
  dialog_->show();
}

QDialog* LinkCommandRunner::MakeProgressDialog(QWidget* parent) {
  auto* dialog = new QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  dialog->setObjectName(QStringLiteral("LinkProgress"));
  dialog->setWindowTitle(QStringLiteral("Tessaly"));
  dialog->setWindowModality(Qt::ApplicationModal);
  dialog->setMinimumWidth(280);
  auto* label = new QLabel(QStringLiteral("Talking to Kindlewood\u2026"), dialog);
  auto* cancel = new QPushButton(QStringLiteral("C&ancel"), dialog);
  cancel->setObjectName(QStringLiteral("LinkCancel"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(dialog);
  layout->addWidget(label);
  layout->addLayout(buttons);
  return dialog;
}

// Called with true before a message box and false after it. The timer stops so that the progress
// dialog can't come up over the box. Afterwards a dialog that was up returns at once, while one
// not yet shown waits the full 500 ms again.
void LinkCommandRunner::AroundBox(bool showing) {
  if (showing) {
    dialogWasUp_ = dialog_ != nullptr && dialog_->isVisible();
    if (dialogWasUp_) dialog_->hide();
    delay_.stop();
    return;
  }
  if (!Running()) return;
  if (dialogWasUp_) {
    ShowProgress();
  } else {
    delay_.start();
  }
}

void LinkCommandRunner::WorkEnded() {
  worker_.join();
  delay_.stop();
  if (dialog_ != nullptr) dialog_->hide();
  busy_.reset();
  // Taken out of the member first: the worker is joined by now, so the callback may call Start,
  // which sets done_ anew.
  std::function<void()> done = std::move(done_);
  done_ = {};
  if (done) done();
  emit Ended();
}

}  // namespace tessaly
