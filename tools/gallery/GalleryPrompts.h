#pragma once

#include <string>
#include <vector>

#include "app/UserPrompts.h"

namespace tessaly::gallery {

// The gallery's answers to the editor's questions: the open dialog chooses
// the genome to show, every other dialog is cancelled, and every message is
// kept (a message box in the middle of the gallery means something failed).
class GalleryPrompts : public UserPrompts {
 public:
  explicit GalleryPrompts(std::string genomePath) : genomePath_(std::move(genomePath)) {}

  int ShowMessage(const std::string& text, int code) override;
  std::string InputBox(const std::string& prompt, const std::string& title,
                       const std::string& defaultText) override;
  FileChoice ChooseOpenFile(const FileDialogRequest& request) override;
  FileChoice ChooseSaveFile(const FileDialogRequest& request) override;

  // Every message shown, in order.
  std::vector<std::string> messages;

 private:
  std::string genomePath_;
};

}  // namespace tessaly::gallery
