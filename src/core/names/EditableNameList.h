#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "names/ListRow.h"

namespace tessaly {

class UserPrompts;

// What the page of a name list asks of its list: the rows and the counter
// it shows, and the commands every name list has. A command on an entry
// takes the selected number (-1: nothing selected) and returns true when it
// changed the list.
class EditableNameList {
 public:
  virtual ~EditableNameList() = default;

  virtual std::vector<ListRow> Rows() const = 0;
  virtual std::string CountText() const = 0;
  // The list was changed since it was last loaded or saved.
  virtual bool HasChanges() const = 0;

  virtual bool Rename(int number, UserPrompts& prompts) = 0;
  virtual bool EditDescription(int number, UserPrompts& prompts) = 0;
  virtual bool Delete(int number, UserPrompts& prompts) = 0;
  // The menu's save command.
  virtual void SaveCommand(const std::filesystem::path& appDirectory, UserPrompts& prompts) = 0;
  // The menu's reset command; true when the list was reloaded.
  virtual bool Reset(const std::filesystem::path& appDirectory, UserPrompts& prompts) = 0;

 protected:
  EditableNameList() = default;
  EditableNameList(const EditableNameList&) = default;
  EditableNameList& operator=(const EditableNameList&) = default;
};

}  // namespace tessaly
