#pragma once

#include <deque>
#include <string>
#include <vector>

#include "app/UserPrompts.h"

namespace tessaly::testing {

// UserPrompts for tests: records every message and answers from scripts.
// An unscripted question is answered Cancel and an unscripted input box
// returns the empty text (a cancelled box), so a missing script shows up as
// a refusal rather than a hang.
class ScriptedPrompts : public UserPrompts {
 public:
  struct Message {
    std::string text;
    int code;
  };

  std::vector<Message> messages;
  std::deque<int> answers;
  std::deque<std::string> inputs;
  std::vector<std::string> inputPrompts;
  std::vector<std::string> inputTitles;
  std::vector<std::string> inputDefaults;
  std::deque<FileChoice> openChoices;
  std::deque<FileChoice> saveChoices;
  std::vector<FileDialogRequest> dialogRequests;

  int ShowMessage(const std::string& text, int code) override {
    messages.push_back({text, code});
    if ((code & 7) == 0) return Answer::Ok;
    if (answers.empty()) return Answer::Cancel;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  }

  std::string InputBox(const std::string& prompt, const std::string& title,
                       const std::string& defaultText) override {
    inputPrompts.push_back(prompt);
    inputTitles.push_back(title);
    inputDefaults.push_back(defaultText);
    if (inputs.empty()) return {};
    std::string answer = inputs.front();
    inputs.pop_front();
    return answer;
  }

  FileChoice ChooseOpenFile(const FileDialogRequest& request) override {
    dialogRequests.push_back(request);
    if (openChoices.empty()) return {};
    FileChoice choice = openChoices.front();
    openChoices.pop_front();
    return choice;
  }

  FileChoice ChooseSaveFile(const FileDialogRequest& request) override {
    dialogRequests.push_back(request);
    if (saveChoices.empty()) return {};
    FileChoice choice = saveChoices.front();
    saveChoices.pop_front();
    return choice;
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& m : messages) texts.push_back(m.text);
    return texts;
  }
};

}  // namespace tessaly::testing
