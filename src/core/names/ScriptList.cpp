/*
 * Holds a fixed table of named macros and their results in parallel arrays, where one index stands
 * for one script. A slot is free when its name is the marker EmptyName, and loading, listing,
 * adding and removing all rely on that text. Adding and removing set ScriptListChanged, which goes
 * to the save helper together with LoadFailed. Rows has to run before CountText, because it makes
 * the count that CountText prints.
 */
#include "names/ScriptList.h"

#include <system_error>

#include "app/FileIO.h"
#include "app/Formatting.h"
#include "app/UserPrompts.h"
#include "names/NameListFile.h"

namespace tessaly {

namespace fs = std::filesystem;

namespace {

// Read and written under the same name; there are no shipped defaults.
constexpr NameListFiles ScriptFiles{"scriptnames.txt",
                                    "scriptnames.txt",
                              nullptr,
                              "Could not find 'scriptnames.txt'--no autoscripts loaded",
                              "Error reading script names",
                              "Error saving script names",
                              nullptr};

}  // namespace

ScriptList::ScriptList() {
  for (int i = 0; i < UsableCount; ++i) Names[static_cast<std::size_t>(i)] = EmptyName;
}

void ScriptList::LoadScriptList(const fs::path& appDirectory, UserPrompts& prompts) {
  // Names are reset first so that a slot the load does not write counts as free. Macros are not
  // cleared here: Rows skips a free slot, and AddScript overwrites its macro.
  for (int i = 0; i < UsableCount; ++i) {
    Names[static_cast<std::size_t>(i)] = EmptyName;
    Results[static_cast<std::size_t>(i)].clear();
  }

  // Any outcome but Failed sets the flag back to false, so it describes the latest load alone.
  LoadFailed = LoadNameList(appDirectory, ScriptFiles, Names, Macros, prompts) == ListLoad::Failed;
}

bool ScriptList::SaveScriptList(const fs::path& appDirectory, UserPrompts& prompts) {
  return SaveListAndSettle(appDirectory, ScriptFiles, Names, Macros, LoadFailed, ScriptListChanged, prompts);
}

std::vector<ListRow> ScriptList::Rows() {
  std::vector<ListRow> rows;
  UsedScriptCount = 0;
  for (int i = 0; i < UsableCount; ++i) {
    const auto slot = static_cast<std::size_t>(i);
    // Free slots are left out, so a row number is not a slot number: with slots 0 and 2 used, slot
    // 2 becomes row 1. RemoveScript therefore searches by name.
    if (Names[slot] == EmptyName) continue;
    rows.push_back({Names[slot], Macros[slot], Results[slot]});
    ++UsedScriptCount;
  }
  return rows;
}

std::string ScriptList::CountText() const {
  return PlainDecimal(UsedScriptCount) + " of " + PlainDecimal(UsableCount) + " autoscripts used";
}

int ScriptList::FindByName(const std::string& name) const {
  for (int i = 0; i < UsableCount; ++i) {
    if (Names[static_cast<std::size_t>(i)] == name) return i;
  }
  return -1;
}

bool ScriptList::AddScript(UserPrompts& prompts) {
  // Looks for the free marker as if it were a name, before any prompt, so a full table is reported
  // before the user types anything.
  const int slot = FindByName(EmptyName);
  if (slot < 0) {
    prompts.ShowError("No additional auto-script slots available");
    return false;
  }
  const std::string name =
      prompts.InputBox("Enter a display name for this auto-macro", "New auto-macro", "<un-named auto-macro>");
  // An empty answer to either prompt gives up. The table is written only after both, so no
  // half-filled slot is left behind.
  if (name.empty()) return false;
  const std::string macro = prompts.InputBox("Enter a macro for this auto-macro", "New auto-macro", "dde: getb cnam");
  if (macro.empty()) return false;
  const auto index = static_cast<std::size_t>(slot);
  Names[index] = name;
  Macros[index] = macro;
  ScriptListChanged = true;
  return true;
}

bool ScriptList::RemoveScript(const std::optional<std::string>& selectedText, UserPrompts& prompts) {
  if (!selectedText) {
    prompts.ShowWarning("Nothing selected");
    return false;
  }
  const int slot = FindByName(*selectedText);
  if (slot < 0) {
    prompts.ShowError("Error locating item '" + *selectedText + "' for removal");
    return false;
  }
  const auto index = static_cast<std::size_t>(slot);
  // Frees the slot in place; later scripts do not move up, and the next AddScript fills the lowest
  // gap.
  Names[index] = EmptyName;
  Macros[index].clear();
  Results[index].clear();
  ScriptListChanged = true;
  return true;
}

}  // namespace tessaly
