/*
 * Takes the place of the editor's dialogs where nobody can answer: messages go to standard error,
 * and requests for input get an empty reply at once.
 */
#include "StderrPrompts.h"

#include <cstdio>

namespace tessaly::cli {

int StderrPrompts::ShowMessage(const std::string& text, int code) {
  messages.push_back(text);
  const std::string lines = AsLines(text) + "\n";
  std::fwrite(lines.data(), 1, lines.size(), stderr);
  // The low three bits tell which buttons the box has; with OK alone there is nothing to cancel.
  return (code & 7) == MessageCode::OkOnly ? Answer::Ok : Answer::Cancel;
}

std::string StderrPrompts::InputBox(const std::string&, const std::string&, const std::string&) { return {}; }

FileChoice StderrPrompts::ChooseOpenFile(const FileDialogRequest&) { return {}; }

FileChoice StderrPrompts::ChooseSaveFile(const FileDialogRequest&) { return {}; }

std::string StderrPrompts::AsLines(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      // A two-character break (CR LF or LF CR) counts once.
      const char next = i + 1 < text.size() ? text[i + 1] : '\0';
      // The two characters must differ to be a pair: CR LF LF gives two newlines, and so does LF
      // LF.
      if ((next == '\r' || next == '\n') && next != c) ++i;
      out += '\n';
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace tessaly::cli
