#pragma once

#include <QObject>
#include <QTimer>
#include <atomic>
#include <functional>
#include <optional>
#include <thread>

#include "app/BusyCursor.h"
#include "app/GuiThreadPrompts.h"

class QDialog;
class QPushButton;
class QWidget;

namespace tessaly {

class LinkTransport;
class UserPrompts;

// Runs one link command at a time off the user-interface thread, so that
// the window keeps painting while Kindlewood is slow to answer: the wait
// cursor is up from the start and, after half a second, a small dialog
// ("Talking to Kindlewood…", "C&ancel") that cancels the command. Message
// boxes the command shows come up on the user-interface thread through
// Prompts() (the dialog steps aside meanwhile).
class LinkCommandRunner : public QObject {
  Q_OBJECT

 public:
  static constexpr int ProgressDelayMs = 500;

  LinkCommandRunner(LinkTransport& transport, UserPrompts& prompts, QWidget* window);
  ~LinkCommandRunner() override;

  // The prompts the command's work uses, from any thread.
  UserPrompts& Prompts() { return prompts_; }

  // Starts `work` on a thread of its own; `done` runs on this thread when it
  // has ended. False (and nothing started) while another command runs.
  bool Start(std::function<void()> work, std::function<void()> done = {});
  bool Running() const { return worker_.joinable(); }
  // Ends the conversation under way (the transport abandons it at once).
  void Cancel();
  // Runs events until the command has ended.
  void WaitUntilEnded();

  QDialog* ProgressDialog() const { return dialog_; }
  // The dialog itself, hidden: "Talking to Kindlewood…" and the button
  // "C&ancel" (object name "LinkCancel").
  static QDialog* MakeProgressDialog(QWidget* parent);

 signals:
  void Ended();

 private:
  void ShowProgress();
  void AroundBox(bool showing);
  void WorkEnded();

  LinkTransport& transport_;
  GuiThreadPrompts prompts_;
  QWidget* window_;
  QDialog* dialog_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QTimer delay_;
  std::optional<BusyCursor> busy_;
  std::function<void()> done_;
  std::thread worker_;
  bool dialogWasUp_ = false;
};

}  // namespace tessaly
