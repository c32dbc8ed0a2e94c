#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tessaly {

// Standard message box codes: icons and button sets are added together, as in
// AskUser(text, 35) = Yes/No/Cancel (3) + question icon (32).
namespace MessageCode {
inline constexpr int OkOnly = 0;
inline constexpr int YesNoCancel = 3;
inline constexpr int Stop = 16;
inline constexpr int Question = 32;
inline constexpr int Exclamation = 48;
inline constexpr int Information = 64;
inline constexpr int Ask = YesNoCancel + Question;  // 35
}  // namespace MessageCode

// Answers returned by AskUser.
namespace Answer {
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
}  // namespace Answer

// A message a routine leaves for its caller to show: the text and the
// message box code (icon and buttons).
struct Message {
  std::string text;
  int code = MessageCode::Stop;
};
using MessageList = std::vector<Message>;

// What the open and save dialogs are given.
struct FileDialogRequest {
  std::string initialDirectory;
  std::string defaultExtension;  // without the dot, e.g. "gen"
  std::string filter;            // "Description (*.ext)|*.ext"
  std::string title;
  int flags = 0;
};

// What a file dialog returns: the full path and the file's own name. Both
// are empty when the user cancelled.
struct FileChoice {
  std::string fileName;
  std::string fileTitle;
};

// Every message box, input box and file dialog of the program goes through
// this interface. All texts are single-byte Windows-1252 strings. The editor
// shows them in Qt dialogs titled "Tessaly"; tests script the answers.
class UserPrompts {
 public:
  virtual ~UserPrompts() = default;

  // Shows a modal message box with the icon and buttons of `code`; returns
  // the code of the button pressed.
  virtual int ShowMessage(const std::string& text, int code) = 0;

  // Single-line input box; returns the empty text when cancelled.
  virtual std::string InputBox(const std::string& prompt, const std::string& title,
                               const std::string& defaultText) = 0;

  // A question with buttons of its own, the first the default: returns the
  // index of the button pressed, or -1 when the box was closed without one.
  // Where no such box exists it is asked with Yes (first) and No (second).
  virtual int AskChoice(const std::string& text, const std::vector<std::string>& buttons) {
    (void)buttons;
    const int answer = ShowMessage(text, MessageCode::Ask);
    return answer == Answer::Yes ? 0 : answer == Answer::No ? 1 : -1;
  }

  virtual FileChoice ChooseOpenFile(const FileDialogRequest& request) = 0;
  virtual FileChoice ChooseSaveFile(const FileDialogRequest& request) = 0;

  void ShowError(const std::string& text) { ShowMessage(text, MessageCode::Stop); }
  void ShowWarning(const std::string& text) { ShowMessage(text, MessageCode::Exclamation); }
  void ShowInfo(const std::string& text) { ShowMessage(text, MessageCode::Information); }
  void ShowRunError(int errorNumber, const std::string& description, const std::string& leading) {
    ShowMessage(RunErrorText(errorNumber, description, leading), MessageCode::Stop);
  }
  int AskUser(const std::string& text, int code) { return ShowMessage(text, code); }
  // Shows each message in order.
  void Show(const MessageList& messages) {
    for (const Message& message : messages) ShowMessage(message.text, message.code);
  }

  // The text ShowRunError shows: the leading text, a line feed and a carriage
  // return, then "Description: Error ID <number> (<description>)".
  static std::string RunErrorText(int errorNumber, const std::string& description,
                                  const std::string& leading);
  static Message RunError(int errorNumber, const std::string& description, const std::string& leading) {
    return {RunErrorText(errorNumber, description, leading), MessageCode::Stop};
  }
};

}  // namespace tessaly
