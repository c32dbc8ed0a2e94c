#include "names/PoseNameList.h"

#include <system_error>

#include "app/FileIO.h"
#include "app/Formatting.h"
#include "app/UserPrompts.h"
#include "names/NameListFile.h"

namespace tessaly {

namespace fs = std::filesystem;

namespace {

constexpr const char* ListFileName = "posename.txt";
constexpr const char* ListFileWriteName = "PoseName.txt";
constexpr const char* DefaultFileName = "posename.def";

constexpr const char* NothingSelected = "Nothing selected";

bool IsPose(int pose) { return pose >= 0 && pose < PoseNameList::PoseCount; }

}  // namespace

PoseNameList::PoseNameList() {
  for (int i = 0; i < PoseCount; ++i) Names[static_cast<std::size_t>(i)] = PlainDecimal(i);
}

void PoseNameList::LoadPoseList(const fs::path& appDirectory, UserPrompts& prompts) {
  for (int i = 0; i < PoseCount; ++i) Names[static_cast<std::size_t>(i)] = PlainDecimal(i);

  const fs::path path = FindIgnoringCase(appDirectory, ListFileName);
  std::error_code existsError;
  if (!fs::exists(path, existsError)) {
    prompts.ShowWarning("Could not find 'posenames.txt', using numeric substitutes.");
    return;
  }
  const NameListContents contents = ReadNameListFile(path, EntryCount);
  for (std::size_t i = 0; i < contents.first.size() && i < Names.size(); ++i) Names[i] = contents.first[i];
  for (std::size_t i = 0; i < contents.second.size() && i < Descriptions.size(); ++i) {
    Descriptions[i] = contents.second[i];
  }
  if (contents.error) {
    prompts.ShowRunError(contents.error.number, contents.error.description, "Error reading pose names");
  }
}

bool PoseNameList::SavePoseList(const fs::path& appDirectory, UserPrompts& prompts) {
  const fs::path path = NameListWritePath(appDirectory, ListFileName, ListFileWriteName);
  const IoError error = WriteNameListFile(path, {Names.begin(), Names.end()},
                                          {Descriptions.begin(), Descriptions.end()});
  if (error) {
    prompts.ShowRunError(error.number, error.description, "Error saving pose names");
    return false;
  }
  PoseListChanged = false;
  return true;
}

std::vector<ListRow> PoseNameList::Rows() const {
  std::vector<ListRow> rows;
  rows.reserve(PoseCount);
  for (int i = 0; i < PoseCount; ++i) {
    const auto slot = static_cast<std::size_t>(i);
    rows.push_back({WithLeadingBlank(i), Names[slot], Descriptions[slot]});
  }
  return rows;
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
  IoError error = RemoveFileIfPresent(FindIgnoringCase(appDirectory, ListFileName));
  if (!error) {
    error = CopyFileAtomically(FindIgnoringCase(appDirectory, DefaultFileName), appDirectory / ListFileName);
  }
  if (error) {
    prompts.ShowRunError(error.number, error.description,
                         std::string("Error resetting pose descriptions to defaults") + LfCr +
                             "Data may have been lost.");
  }
  LoadPoseList(appDirectory, prompts);
  return true;
}

}  // namespace tessaly
