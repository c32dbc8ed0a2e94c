/*
 * Fits the shared NameTable to the poses by supplying the file names, message texts and numeric
 * substitutes, and leaves loading, saving, prompting and deleting to the base. Rename,
 * EditDescription and Delete first let IsSelected check the pose, then work on the entry at
 * Index(pose). PoseListChanged is handed to the base by the operations that edit or save, and
 * HasChanges reports it; loading and resetting do not pass it.
 */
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
constexpr NameListFiles PoseFiles{"posename.txt",
                                  "PoseName.txt",
                                  "posename.def",
                                  "Could not find 'posenames.txt', using numeric substitutes.",
                                  "Error reading pose names",
                                  "Error saving pose names",
                                  "Error resetting pose descriptions to defaults\n\rData may have been lost."};

// The numeric substitutes "0" to "99".
void SetPoseSubstitutes(std::array<std::string, PoseNameList::EntryCount>& names) {
  // Stops at PoseCount, so of the 101 entries 0 to 99 are filled and entry 100 is left as it was.
  for (int i = 0; i < PoseNameList::PoseCount; ++i) names[static_cast<std::size_t>(i)] = PlainDecimal(i);
}

}  // namespace

PoseNameList::PoseNameList() : NameTable(PoseFiles, SetPoseSubstitutes) {}

void PoseNameList::LoadPoseList(const fs::path& appDirectory, UserPrompts& prompts) {
  LoadTable(appDirectory, prompts);
}

bool PoseNameList::SavePoseList(const fs::path& appDirectory, UserPrompts& prompts) {
  return SaveTable(appDirectory, PoseListChanged, prompts);
}

std::string PoseNameList::CountText() const { return CountTextFor(0, " pose(s) in use"); }

bool PoseNameList::Rename(int pose, UserPrompts& prompts) {
  // A pose of -1 means nothing is selected, so this check has to come before Index(pose) picks an
  // array entry.
  if (!IsSelected(pose, prompts)) return false;
  std::string& name = Names[Index(pose)];
  return AskAndStore(name, "Rename Pose '" + name + "'", "Rename Pose", name, PoseListChanged, prompts);
}

bool PoseNameList::EditDescription(int pose, UserPrompts& prompts) {
  if (!IsSelected(pose, prompts)) return false;
  // The prompt quotes the pose's name, not its old description.
  return AskAndStore(Descriptions[Index(pose)], "Describe Pose '" + Names[Index(pose)] + "'", "Describe Pose",
                     Descriptions[Index(pose)], PoseListChanged, prompts);
}

bool PoseNameList::Delete(int pose, UserPrompts& prompts) {
  if (!IsSelected(pose, prompts)) return false;
  // The name decides, not the pose number: a pose renamed to "0" is refused here just like pose 0
  // with its substitute.
  const std::string& name = Names[Index(pose)];
  // Pose 0's substitute "0" reads as zero but is a deleted name all the same.
  if (IsFreeChemicalSlot(name) || name == "0") {
    prompts.ShowError("Pose" + WithLeadingBlank(pose) + " is already deleted");
    return false;
  }
  return ConfirmAndDelete(pose, PoseListChanged, prompts);
}

void PoseNameList::SaveCommand(const fs::path& appDirectory, UserPrompts& prompts) {
  SaveCommandFor(appDirectory, PoseListChanged, prompts);
}

bool PoseNameList::Reset(const fs::path& appDirectory, UserPrompts& prompts) {
  return ResetTable(appDirectory, "Are you sure you wish to reset the pose description list?", prompts);
}

}  // namespace tessaly
