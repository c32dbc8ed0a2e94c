#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace tessaly {

class GameLink;
class ScriptList;
class UserPrompts;

// The Scriptorium's link commands: the one-shot macro and running a stored
// macro. (Adding and removing stored macros belongs to ScriptList.)
class Scriptorium {
 public:
  Scriptorium(GameLink& link, UserPrompts& prompts);

  // "&Inject": pokes the text unchanged (empty too), reads the answer and
  // shows it. Returns true when both steps succeeded.
  bool InjectOneShot(const std::string& text);

  // "&Run Selected Macro" on the selected row's text (nothing: no
  // selection): the first slot of that name gets Kindlewood's answer, or a
  // "Fault: " text, as its result. Returns true when a result was stored.
  bool RunSelected(ScriptList& scripts, const std::optional<std::string>& selectedText);
  // Its first step: the slot of the selected row's name, or the warning or
  // error and nothing.
  std::optional<std::size_t> FindSelected(const ScriptList& scripts, const std::optional<std::string>& selectedText);

 private:
  GameLink& link_;
  UserPrompts& prompts_;
};

}  // namespace tessaly
