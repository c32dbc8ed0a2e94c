#pragma once

#include <QObject>
#include <functional>

#include "app/UserPrompts.h"

namespace tessaly {

// UserPrompts for work on another thread: every box is shown by the
// prompts given, on the thread of `owner` (the user-interface thread), and
// the calling thread waits for the answer. Called on that thread itself, it
// shows the box at once. `aroundBox` is told true before each box and false
// after it, on the user-interface thread.
class GuiThreadPrompts : public UserPrompts {
 public:
  GuiThreadPrompts(UserPrompts& prompts, QObject& owner, std::function<void(bool)> aroundBox = {});

  int ShowMessage(const std::string& text, int code) override;
  std::string InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) override;
  int AskChoice(const std::string& text, const std::vector<std::string>& buttons) override;
  FileChoice ChooseOpenFile(const FileDialogRequest& request) override;
  FileChoice ChooseSaveFile(const FileDialogRequest& request) override;

 private:
  template <class Result>
  Result OnOwnerThread(const std::function<Result()>& ask);

  UserPrompts& prompts_;
  QObject& owner_;
  std::function<void(bool)> aroundBox_;
};

}  // namespace tessaly
