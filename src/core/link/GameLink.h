#pragma once

#include <functional>
#include <string>

#include "link/LinkTransport.h"

namespace tessaly {

class UserPrompts;

// The conversation with Kindlewood (service "Vivarium", item "Macro") over a
// transport. It is never held open: each command opens it, does its one
// exchange and closes it again (LinkSession does the closing, also after a
// failure).
class GameLink {
 public:
  static constexpr const char* Service = "Vivarium";
  static constexpr const char* Item = "Macro";

  // The topic for a program: its file name without directory and extension,
  // in upper case, with ".EXE" ("tessaly" and "C:\x\Tessaly.exe" give
  // "TESSALY.EXE").
  static std::string TopicFor(const std::string& executableName);
  // The editor's topic; tessaly-cli acts for the editor and uses it too.
  static std::string EditorTopic() { return TopicFor("tessaly"); }

  GameLink(LinkTransport& transport, UserPrompts& prompts, std::string topic = EditorTopic());

  // The status line ("Idle" at start); told every new text.
  std::function<void(const std::string&)> onStatus;
  void SetStatus(const std::string& text);

  // Opens the conversation. Reports a failure itself ("Cannot contact
  // Kindlewood application" when no server answered, else "Error making DDE
  // link with Kindlewood"), sets the status and returns false.
  bool OpenGameLink();
  // Pokes the text to "Macro"; reports nothing.
  LinkResult SendMacro(const std::string& text);
  // Requests "Macro"; the answer becomes LastMacroResult. Reports nothing.
  LinkResult ReadMacroResult();
  // Sends the text as an execute; a refusal is reported ("Error injecting
  // macro") and gives false.
  bool ExecuteMacro(const std::string& text);
  void CloseGameLink();
  // One whole poke-and-read exchange: Kindlewood's answer, or a text that
  // starts with "Fault: " (and `failed`, when given, set).
  std::string RunMacro(const std::string& text, bool* failed = nullptr);

  // Whether an operation since the last OpenGameLink was cancelled by the
  // user; a cancelled command shows no message of its own.
  bool Cancelled() const { return cancelled_; }
  // The status after a failed exchange: "Cancelled" or "Error during macro
  // operation".
  const char* FailureStatus() const;

  const std::string& LastMacroResult() const { return lastMacroResult_; }
  bool IsOpen() const { return open_; }
  const std::string& Topic() const { return topic_; }

  // "Fault: <number> (<description>)".
  static std::string FaultText(const LinkResult& failure);

 private:
  // Notes a cancellation and hands the result on.
  LinkResult Noted(LinkResult result);

  LinkTransport& transport_;
  UserPrompts& prompts_;
  std::string topic_;
  std::string lastMacroResult_;
  bool open_ = false;
  bool cancelled_ = false;
};

// Closes the link when the command that opened it ends, however it ends.
class LinkSession {
 public:
  explicit LinkSession(GameLink& link) : link_(link), open_(link.OpenGameLink()) {}
  ~LinkSession() {
    if (open_) link_.CloseGameLink();
  }
  LinkSession(const LinkSession&) = delete;
  LinkSession& operator=(const LinkSession&) = delete;
  explicit operator bool() const { return open_; }

 private:
  GameLink& link_;
  bool open_;
};

}  // namespace tessaly
