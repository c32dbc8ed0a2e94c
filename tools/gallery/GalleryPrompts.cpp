/*
 * Answers the editor's prompts without a user. What was asked goes into `messages`, which main.cpp
 * reads by index to tell start-up, loading and picture taking apart.
 */
#include "GalleryPrompts.h"

#include <filesystem>

namespace tessaly::gallery {

int GalleryPrompts::ShowMessage(const std::string& text, int code) {
  messages.push_back(text);
  // "No" to a question: nothing is saved, abandoned or created.
  return (code & MessageCode::YesNoCancel) == MessageCode::YesNoCancel ? Answer::No : Answer::Ok;
}

std::string GalleryPrompts::InputBox(const std::string& prompt, const std::string&, const std::string&) {
  messages.push_back("input box: " + prompt);
  return {};
}

// Leaves `messages` alone: this dialog is the expected way to load the genome, not a sign of
// failure.
FileChoice GalleryPrompts::ChooseOpenFile(const FileDialogRequest&) {
  const std::filesystem::path path(genomePath_);
  return {genomePath_, path.filename().string()};
}

FileChoice GalleryPrompts::ChooseSaveFile(const FileDialogRequest& request) {
  messages.push_back("save dialog: " + request.title);
  return {};
}

}  // namespace tessaly::gallery
