#include "names/PoseNameList.h"

#include <system_error>

#include "app/FileIO.h"
#include "app/Formatting.h"
#include "app/UserPrompts.h"
#include "names/NameListFile.h"

namespace tessaly {

namespace fs = std::filesystem;

namespace {

// The missing-file warning names the file "posenames.txt", as it always has.
constexpr NameListFiles Files{"posename.txt",
                              "PoseName.txt",
                              "posename.def",
                              "Could not find 'posenames.txt', using numeric substitutes.",
                              "Error reading pose names",
                              "Error saving pose names",
                              "Error resetting pose descriptions to defaults\n\rData may have been lost."};

constexpr const char* NothingSelected = "Nothing selected";

bool IsPose(int pose) { return pose >= 0 && pose < PoseNameList::PoseCount; }

}  // namespace

PoseNameList::PoseNameList() {
  for (int i = 0; i < PoseCount; ++i) Names[static_cast<std::size_t>(i)] = PlainDecimal(i);
}

void PoseNameList::LoadPoseList(const fs::path& appDirectory, UserPrompts& prompts) {
  for (int i = 0; i < PoseCount; ++i) Names[static_cast<std::size_t>(i)] = PlainDecimal(i);

  LoadFailed = LoadNameList(appDirectory, Files, Names, Descriptions, prompts) == ListLoad::Failed;
}

bool PoseNameList::SavePoseList(const fs::path& appDirectory, UserPrompts& prompts) {
  return SaveListAndSettle(appDirectory, Files, Names, Descriptions, LoadFailed, PoseListChanged, prompts);
}

std::vector<ListRow> PoseNameList::Rows() const {
  return NumberedRows(Names, Descriptions, PoseCount);
}

std::string PoseNameList::CountText() const {
  int free = 0;
  for (int i = 0; i < PoseCount; ++i) {
    if (IsFreeChemicalSlot(Names[static_cast<std::size_t>(i)])) ++free;
  }
  return WithLeadingBlank(PoseCount - free) + " pose(s) in use," + WithLeadingBlank(free) + " slots free";
}

std::string PoseNameList::Name(int pose) const {
  return IsPose(pose) ? Names[static_cast<std::size_t>(pose)] : std::string();
}

bool PoseNameList::Rename(int pose, UserPrompts& prompts) {
  if (!IsPose(pose)) {
    prompts.ShowWarning(NothingSelected);
    return false;
  }
  const auto index = static_cast<std::size_t>(pose);
  const std::string answer = prompts.InputBox("Rename Pose '" + Names[index] + "'", "Rename Pose", Names[index]);
  if (answer.empty()) return false;
  Names[index] = answer;
  PoseListChanged = true;
  return true;
}

bool PoseNameList::EditDescription(int pose, UserPrompts& prompts) {
  if (!IsPose(pose)) {
    prompts.ShowWarning(NothingSelected);
    return false;
  }
  const auto index = static_cast<std::size_t>(pose);
  // The prompt quotes the pose's name, not its old description.
  const std::string answer =
      prompts.InputBox("Describe Pose '" + Names[index] + "'", "Describe Pose", Descriptions[index]);
  if (answer.empty()) return false;
  Descriptions[index] = answer;
  PoseListChanged = true;
  return true;
}

bool PoseNameList::Delete(int pose, UserPrompts& prompts) {
  if (!IsPose(pose)) {
    prompts.ShowWarning(NothingSelected);
    return false;
  }
  const auto index = static_cast<std::size_t>(pose);
  // Pose 0's substitute "0" reads as zero but is a deleted name all the same.
  if (IsFreeChemicalSlot(Names[index]) || Names[index] == "0") {
    prompts.ShowError("Pose" + WithLeadingBlank(pose) + " is already deleted");
    return false;
  }
  if (prompts.AskUser("Are you sure you wish to delete '" + Names[index] + "'?", MessageCode::Ask) != Answer::Yes) {
    return false;
  }
  Names[index] = PlainDecimal(pose);
  Descriptions[index].clear();
  PoseListChanged = true;
  return true;
}

void PoseNameList::SaveCommand(const fs::path& appDirectory, UserPrompts& prompts) {
  if (PoseListChanged) {
    SavePoseList(appDirectory, prompts);
  } else {
    prompts.ShowInfo("No changes to save, operation canceled");
  }
}

bool PoseNameList::Reset(const fs::path& appDirectory, UserPrompts& prompts) {
  if (prompts.AskUser(std::string("This will delete any changes you have made.") + LfCr +
                          "Are you sure you wish to reset the pose description list?",
                      MessageCode::Ask) != Answer::Yes) {
    return false;
  }
  ResetNameListFile(appDirectory, Files, prompts);
  LoadPoseList(appDirectory, prompts);
  return true;
}

}  // namespace tessaly
