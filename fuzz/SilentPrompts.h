#pragma once

#include "app/UserPrompts.h"

// Answers every message with Cancel (or OK), every input box with nothing
// and every file dialog with a cancel, and shows nothing.
class SilentPrompts : public tessaly::UserPrompts {
 public:
  int messages = 0;

  int ShowMessage(const std::string&, int code) override {
    ++messages;
    return (code & 7) == 0 ? tessaly::Answer::Ok : tessaly::Answer::Cancel;
  }
  std::string InputBox(const std::string&, const std::string&, const std::string&) override { return {}; }
  tessaly::FileChoice ChooseOpenFile(const tessaly::FileDialogRequest&) override { return {}; }
  tessaly::FileChoice ChooseSaveFile(const tessaly::FileDialogRequest&) override { return {}; }
};
