#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "names/ListRow.h"

namespace tessaly {

class UserPrompts;

// The names and descriptions of the 100 poses (entry 100 is kept but never
// shown), loaded from posename.txt in the program directory.
class PoseNameList {
 public:
  static constexpr int EntryCount = 101;
  static constexpr int PoseCount = 100;

  PoseNameList();

  std::array<std::string, EntryCount> Names;
  std::array<std::string, EntryCount> Descriptions;
  bool PoseListChanged = false;
  // The last load found the file damaged or unreadable: the table holds only
  // part of it, so a save leaves the file alone until the list is changed.
  bool LoadFailed = false;

  void LoadPoseList(const std::filesystem::path& appDirectory, UserPrompts& prompts);
  bool SavePoseList(const std::filesystem::path& appDirectory, UserPrompts& prompts);

  std::vector<ListRow> Rows() const;
  std::string CountText() const;
  std::string Name(int pose) const;

  // Commands on the selected pose (-1: nothing selected); true when changed.
  bool Rename(int pose, UserPrompts& prompts);
  bool EditDescription(int pose, UserPrompts& prompts);
  bool Delete(int pose, UserPrompts& prompts);
  void SaveCommand(const std::filesystem::path& appDirectory, UserPrompts& prompts);
  bool Reset(const std::filesystem::path& appDirectory, UserPrompts& prompts);
};

}  // namespace tessaly
