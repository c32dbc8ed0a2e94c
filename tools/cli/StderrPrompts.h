#pragma once

#include <string>
#include <vector>

#include "app/UserPrompts.h"

namespace tessaly::cli {

// The command-line tool's UserPrompts: every message the editor would show
// in a box is written to standard error as one line (a line break inside a
// message becomes a newline) and kept in `messages`. Nothing is asked: a
// question is answered Cancel, an input box is cancelled and so is every
// file dialog.
class StderrPrompts : public UserPrompts {
 public:
  std::vector<std::string> messages;

  int ShowMessage(const std::string& text, int code) override;
  std::string InputBox(const std::string& prompt, const std::string& title,
                       const std::string& defaultText) override;
  FileChoice ChooseOpenFile(const FileDialogRequest& request) override;
  FileChoice ChooseSaveFile(const FileDialogRequest& request) override;

  // The message as printed: CR LF, LF CR, a lone CR and a lone LF each
  // become one newline.
  static std::string AsLines(const std::string& text);
};

}  // namespace tessaly::cli
