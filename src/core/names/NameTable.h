#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "app/Formatting.h"
#include "app/UserPrompts.h"
#include "names/EditableNameList.h"
#include "names/ListRow.h"
#include "names/NameListFile.h"

namespace tessaly {

// What the chemical and the pose lists share: `Entries` names and
// descriptions by number, of which the first `Shown` are listed, edited and
// offered in pickers (the last entry is only kept for the file), read from
// and written to one list file of the program directory.
template <int Entries, int Shown>
class NameTable : public EditableNameList {
 public:
  static constexpr int EntryCount = Entries;
  static constexpr int ShownCount = Shown;

  std::array<std::string, Entries> Names;
  std::array<std::string, Entries> Descriptions;
  // The last load found the file damaged or unreadable: the table holds only
  // part of it, so a save leaves the file alone until the list is changed.
  bool LoadFailed = false;

  // Rows of the list view, number 0 to Shown - 1.
  std::vector<ListRow> Rows() const override { return NumberedRows(Names, Descriptions, Shown); }
  // The names that are listed, by number.
  std::span<const std::string> ShownNames() const { return std::span<const std::string>(Names).first(Shown); }
  std::string Name(int number) const { return IsListed(number) ? Names[Index(number)] : std::string(); }

 protected:
  // Puts each name's numeric substitute in place (before a load, and for a
  // list that has none).
  using Substitutes = void (*)(std::array<std::string, Entries>& names);

  NameTable(const NameListFiles& files, Substitutes substitutes) : files_(&files), substitutes_(substitutes) {
    substitutes_(Names);
  }

  static bool IsListed(int number) { return number >= 0 && number < Shown; }
  static std::size_t Index(int number) { return static_cast<std::size_t>(number); }

  // The substitutes, then the list file over the names and descriptions.
  void LoadTable(const std::filesystem::path& appDirectory, UserPrompts& prompts) {
    substitutes_(Names);
    LoadFailed = LoadNameList(appDirectory, *files_, Names, Descriptions, prompts) == ListLoad::Failed;
  }
  bool SaveTable(const std::filesystem::path& appDirectory, bool& changed, UserPrompts& prompts) {
    return SaveListAndSettle(appDirectory, *files_, Names, Descriptions, LoadFailed, changed, prompts);
  }
  // The menu's save command: saves when changed, else says there is nothing to save.
  void SaveCommandFor(const std::filesystem::path& appDirectory, bool& changed, UserPrompts& prompts) {
    if (changed) {
      SaveTable(appDirectory, changed, prompts);
    } else {
      prompts.ShowInfo("No changes to save, operation canceled");
    }
  }
  // The menu's reset command: asks `question` (after the common warning),
  // puts the defaults over the list file and loads it again. False when the
  // user did not answer Yes.
  bool ResetTable(const std::filesystem::path& appDirectory, const char* question, UserPrompts& prompts) {
    if (prompts.AskUser(std::string("This will delete any changes you have made.") + LfCr + question,
                        MessageCode::Ask) != Answer::Yes) {
      return false;
    }
    ResetNameListFile(appDirectory, *files_, prompts);
    LoadTable(appDirectory, prompts);
    return true;
  }

  // The counter's text: the free slots are counted from `first` on, every
  // other listed entry is in use.
  std::string CountTextFor(int first, const char* inUse) const {
    const int free = CountFree(first);
    return WithLeadingBlank(Shown - free) + inUse + "," + WithLeadingBlank(free) + " slots free";
  }

  // Listed entries from `first` on whose slot is free.
  int CountFree(int first) const {
    int free = 0;
    for (int i = first; i < Shown; ++i) {
      if (IsFreeChemicalSlot(Names[Index(i)])) ++free;
    }
    return free;
  }

  // An input box whose non-empty answer replaces `text` and sets `changed`;
  // an empty (cancelled) one changes nothing. True when it changed.
  static bool AskAndStore(std::string& text, const std::string& prompt, const char* title,
                          const std::string& defaultText, bool& changed, UserPrompts& prompts) {
    std::string answer = prompts.InputBox(prompt, title, defaultText);
    if (answer.empty()) return false;
    text = std::move(answer);
    changed = true;
    return true;
  }

  // A listed number, or the "Nothing selected" warning.
  static bool IsSelected(int number, UserPrompts& prompts) {
    if (IsListed(number)) return true;
    prompts.ShowWarning("Nothing selected");
    return false;
  }

  // Asks before deleting the entry; on Yes its name becomes its plain
  // number, its description empty, and `changed` is set.
  bool ConfirmAndDelete(int number, bool& changed, UserPrompts& prompts) {
    const std::size_t index = Index(number);
    if (prompts.AskUser("Are you sure you wish to delete '" + Names[index] + "'?", MessageCode::Ask) != Answer::Yes) {
      return false;
    }
    Names[index] = PlainDecimal(number);
    Descriptions[index].clear();
    changed = true;
    return true;
  }

 private:
  const NameListFiles* files_;
  Substitutes substitutes_;
};

}  // namespace tessaly
