/*
 * Hands prompt requests from a worker thread to the thread that owns the widgets. Each override
 * wraps the same call on `prompts_` in a lambda, and OnOwnerThread runs it there and returns its
 * answer, so the caller sees an ordinary synchronous call.
 */
#include "app/GuiThreadPrompts.h"

#include <QMetaObject>
#include <QThread>
#include <utility>

namespace tessaly {

GuiThreadPrompts::GuiThreadPrompts(UserPrompts& prompts, QObject& owner, std::function<void(bool)> aroundBox)
    : prompts_(prompts), owner_(owner), aroundBox_(std::move(aroundBox)) {}

template <class Result>
Result GuiThreadPrompts::OnOwnerThread(const std::function<Result()>& ask) {
  Result result{};
  const auto show = [&] {
    if (aroundBox_) aroundBox_(true);
    result = ask();
    if (aroundBox_) aroundBox_(false);
  };
  if (QThread::currentThread() == owner_.thread()) {
    show();
  } else {
    // Blocks until the owner's thread has run `show`, so its references to this stack frame stay
    // valid; that thread must be processing events. Within a single thread this connection type
    // would deadlock, hence the direct call above.
    QMetaObject::invokeMethod(&owner_, show, Qt::BlockingQueuedConnection);
  }
  return result;
}

int GuiThreadPrompts::ShowMessage(const std::string& text, int code) {
  return OnOwnerThread<int>([&] { return prompts_.ShowMessage(text, code); });
}

std::string GuiThreadPrompts::InputBox(const std::string& prompt, const std::string& title,
                                       const std::string& defaultText) {
  return OnOwnerThread<std::string>([&] { return prompts_.InputBox(prompt, title, defaultText); });
}

int GuiThreadPrompts::AskChoice(const std::string& text, const std::vector<std::string>& buttons) {
  return OnOwnerThread<int>([&] { return prompts_.AskChoice(text, buttons); });
}

FileChoice GuiThreadPrompts::ChooseOpenFile(const FileDialogRequest& request) {
  return OnOwnerThread<FileChoice>([&] { return prompts_.ChooseOpenFile(request); });
}

FileChoice GuiThreadPrompts::ChooseSaveFile(const FileDialogRequest& request) {
  return OnOwnerThread<FileChoice>([&] { return prompts_.ChooseSaveFile(request); });
}

}  // namespace tessaly
