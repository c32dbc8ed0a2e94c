/*
 * Holds a conversation with the game over a transport: open, send macros, read results, close.
 * Macros go out in two ways: ExecuteMacro reports only success or failure, while RunMacro pokes
 * the text and then requests the result. The results of these calls pass through Noted, so a
 * cancel is remembered until the next open and can be worded differently from a fault.
 */
#include "link/GameLink.h"

#include <cctype>
#include <utility>

#include "app/Formatting.h"
#include "app/UserPrompts.h"
#include "link/LinkTexts.h"

namespace tessaly {

std::string GameLink::TopicFor(const std::string& executableName) {
  std::string name = executableName;
  // The folder goes first, so a dot in a folder name is not taken for the extension:
  // "My.Games\game.exe" gives "GAME.EXE".
  const std::size_t slash = name.find_last_of("\\/");
  if (slash != std::string::npos) name.erase(0, slash + 1);
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // bytes above 127 can be.
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name + ".EXE";
}

GameLink::GameLink(LinkTransport& transport, UserPrompts& prompts, std::string topic)
    : transport_(transport), prompts_(prompts), topic_(std::move(topic)) {}

void GameLink::SetStatus(const std::string& text) {
  if (onStatus) onStatus(text);
}

LinkResult GameLink::Noted(LinkResult result) {
  // Uses |= so that a later good result does not wipe out an earlier cancel.
  cancelled_ |= result.cancelled();
  return result;
}

const char* GameLink::FailureStatus() const { return cancelled_ ? LinkText::Cancelled : LinkText::MacroError; }

bool GameLink::OpenGameLink() {
  // Clears what the last conversation left, so its result or cancel is not taken for this one's.
  lastMacroResult_.clear();
  cancelled_ = false;
  const LinkResult result = Noted(transport_.Initiate(Service, topic_));
  if (result.ok()) {
    open_ = true;
    SetStatus(LinkText::LinkEstablished);
    return true;
  }
  // A cancel sets the status but shows no error message.
  if (result.cancelled()) {
    SetStatus(LinkText::Cancelled);
    transport_.Terminate();
    open_ = false;
    return false;
  }
  // A transport that could tell what is missing says so below the message.
  const std::string hint = result.hint.empty() ? std::string() : std::string(CrLf) + CrLf + result.hint;
  if (result.status == LinkResult::Status::NoServer) {
    prompts_.ShowError(LinkText::CannotContact + hint);
  } else {
    prompts_.ShowRunError(result.errorNumber, result.description, LinkText::ErrorMakingLink + hint);
  }
  SetStatus(LinkText::Disconnected);
  transport_.Terminate();
  open_ = false;
  return false;
}

LinkResult GameLink::SendMacro(const std::string& text) { return Noted(transport_.Poke(Item, text)); }

LinkResult GameLink::ReadMacroResult() {
  LinkResult result = Noted(transport_.Request(Item));
  // A failed read keeps the earlier result, so callers must check the returned status first.
  if (result.ok()) lastMacroResult_ = result.data;
  return result;
}

bool GameLink::ExecuteMacro(const std::string& text) {
  const LinkResult result = Noted(transport_.Execute(text));
  if (result.ok()) return true;
  if (result.cancelled()) return false;
  prompts_.ShowRunError(result.errorNumber, result.description, LinkText::ErrorInjecting);
  return false;
}

void GameLink::CloseGameLink() {
  transport_.Terminate();
  open_ = false;
}

std::string GameLink::RunMacro(const std::string& text, bool* failed) {
  // Set up front so that every early return counts as a failure; only the successful end clears
  // it.
  if (failed != nullptr) *failed = true;
  const LinkSession session(*this);
  if (!session) return cancelled_ ? LinkText::FaultCancelled : LinkText::FaultInitialising;
  LinkResult result = SendMacro(text);
  // If the poke failed, its result is kept and reported below instead of asking for an answer.
  if (result.ok()) result = ReadMacroResult();
  // Comes before the general failure test, which would word a cancel as a fault.
  if (result.cancelled()) {
    SetStatus(LinkText::Cancelled);
    return LinkText::FaultCancelled;
  }
  if (!result.ok()) return FaultText(result);
  if (failed != nullptr) *failed = false;
  // Faults come back as text too, so a caller needs `failed` to tell them from a real result.
  return lastMacroResult_;
}

std::string GameLink::FaultText(const LinkResult& failure) {
  return "Fault: " + PlainDecimal(failure.errorNumber) + " (" + failure.description + ")";
}

}  // namespace tessaly
