#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "names/NameTable.h"

namespace tessaly {

class UserPrompts;

// The names and descriptions of the 100 poses (entry 100 is kept but never
// shown), loaded from posename.txt in the program directory.
class PoseNameList : public NameTable<101, 100> {
 public:
  static constexpr int PoseCount = ShownCount;

  PoseNameList();

  bool PoseListChanged = false;

  void LoadPoseList(const std::filesystem::path& appDirectory, UserPrompts& prompts);
  bool SavePoseList(const std::filesystem::path& appDirectory, UserPrompts& prompts);

  std::string CountText() const override;
  bool HasChanges() const override { return PoseListChanged; }

  // Commands on the selected pose (-1: nothing selected); true when changed.
  bool Rename(int pose, UserPrompts& prompts) override;
  bool EditDescription(int pose, UserPrompts& prompts) override;
  bool Delete(int pose, UserPrompts& prompts) override;
  void SaveCommand(const std::filesystem::path& appDirectory, UserPrompts& prompts) override;
  bool Reset(const std::filesystem::path& appDirectory, UserPrompts& prompts) override;
};

}  // namespace tessaly
