#pragma once

#include <QString>

#include "app/UserPrompts.h"

class QWidget;

namespace tessaly {

// UserPrompts on Qt's message boxes, input dialogs and file dialogs. Every
// box is titled "Tessaly"; icons and buttons follow the message box code.
// File dialogs are Qt's own (not the platform's), so they look the same
// everywhere and can be driven by tests and scripts.
class QtUserPrompts : public UserPrompts {
 public:
  QtUserPrompts() = default;

  int ShowMessage(const std::string& text, int code) override;
  int AskChoice(const std::string& text, const std::vector<std::string>& buttons) override;
  std::string InputBox(const std::string& prompt, const std::string& title,
                       const std::string& defaultText) override;
  FileChoice ChooseOpenFile(const FileDialogRequest& request) override;
  FileChoice ChooseSaveFile(const FileDialogRequest& request) override;

  // "Splendra (*.gen)|*.gen" in Qt's form: "Splendra (*.gen)".
  static QString QtFilter(const std::string& filter);

 private:
  FileChoice ChooseFile(const FileDialogRequest& request, bool save);
  static QWidget* DialogParent();
};

}  // namespace tessaly
