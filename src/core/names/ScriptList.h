#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "names/ListRow.h"

namespace tessaly {

class UserPrompts;

// Up to 20 stored macros (slot 20 is kept but never shown), loaded from
// scriptnames.txt in the program directory.
class ScriptList {
 public:
  static constexpr int EntryCount = 21;
  static constexpr int UsableCount = 20;
  static constexpr const char* EmptyName = "<empty>";

  ScriptList();

  std::array<std::string, EntryCount> Names;
  std::array<std::string, EntryCount> Macros;
  std::array<std::string, UsableCount> Results;
  bool ScriptListChanged = false;
  // The last load found the file damaged or unreadable: the table holds only
  // part of it, so a save leaves the file alone until the list is changed.
  bool LoadFailed = false;
  int UsedScriptCount = 0;

  void LoadScriptList(const std::filesystem::path& appDirectory, UserPrompts& prompts);
  bool SaveScriptList(const std::filesystem::path& appDirectory, UserPrompts& prompts);

  // Rows of the used slots; also recounts UsedScriptCount.
  std::vector<ListRow> Rows();
  std::string CountText() const;
  // First slot 0..19 whose name equals the text, or -1.
  int FindByName(const std::string& name) const;

  // The Scriptorium's table commands; each returns true when it changed
  // the table (the caller then refills the view and the counter).
  // "&Add Command": a display name and a macro into the first unused slot.
  bool AddScript(UserPrompts& prompts);
  // "&Remove Command" on the selected row's text (nothing: no selection);
  // frees the first slot of that name without asking.
  bool RemoveScript(const std::optional<std::string>& selectedText, UserPrompts& prompts);
};

}  // namespace tessaly
