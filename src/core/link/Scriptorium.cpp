/*
 * Carries out the two macro commands against Kindlewood and turns their outcome into messages,
 * status texts or a stored result. The one-shot path holds a link session itself around a poke and
 * a request, then reports to the user. The stored path first resolves the selected text to a slot,
 * then leaves the whole exchange to RunMacro and keeps whatever text comes back.
 */
#include "link/Scriptorium.h"

#include "app/UserPrompts.h"
#include "link/GameLink.h"
#include "link/LinkTexts.h"
#include "names/ScriptList.h"

namespace tessaly {

Scriptorium::Scriptorium(GameLink& link, UserPrompts& prompts) : link_(link), prompts_(prompts) {}

bool Scriptorium::InjectOneShot(const std::string& text) {
  // Must stay a named object: its destructor closes the link on each return below.
  const LinkSession session(link_);
  if (!session) return false;
  const LinkResult poke = link_.SendMacro(text);
  // The request is made whether or not the poke went through.
  const LinkResult request = link_.ReadMacroResult();
  // When both steps failed, the request's failure is the one reported; the poke's counts when the
  // request succeeded.
  const LinkResult& failure = !request.ok() ? request : poke;
  // Tested before the failure, so that a command the user stopped shows no error box.
  if (link_.Cancelled()) {
    link_.SetStatus(LinkText::Cancelled);
    return false;
  }
  if (!failure.ok()) {
    link_.SetStatus(LinkText::MacroError);
    prompts_.ShowRunError(failure.errorNumber, failure.description, LinkText::ErrorSending);
    return false;
  }
  link_.SetStatus(LinkText::OneShotComplete);
  prompts_.ShowInfo("Results of '" + text + "' were '" + link_.LastMacroResult() + "'");
  return true;
}

std::optional<std::size_t> Scriptorium::FindSelected(const ScriptList& scripts,
                                                     const std::optional<std::string>& selectedText) {
  if (!selectedText) {
    prompts_.ShowWarning("Nothing selected");
    return std::nullopt;
  }
  const int slot = scripts.FindByName(*selectedText);
  if (slot < 0) {
    prompts_.ShowError("Error locating item '" + *selectedText + "' for update");
    return std::nullopt;
  }
  return static_cast<std::size_t>(slot);
}

bool Scriptorium::RunSelected(ScriptList& scripts, const std::optional<std::string>& selectedText) {
  const std::optional<std::size_t> slot = FindSelected(scripts, selectedText);
  if (!slot) return false;
  // A "Fault: " text is stored like an answer, so true does not mean that the macro worked.
  scripts.Results[*slot] = link_.RunMacro(scripts.Macros[*slot]);
  return true;
}

}  // namespace tessaly
