/*
 * Exercises PoseNameList against real files in a scratch directory, with ScriptedPrompts playing
 * the user. The prompts hand out queued answers and inputs and record messages and questions,
 * which the tests then compare with the expected wording. Loading fills Names and Descriptions,
 * the editing commands change them and raise PoseListChanged, and a successful save lowers it
 * again. Poses 0 to 99 are shown and edited, while entry 100 travels through load and save unseen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "app/UserPrompts.h"
#include "names/NameListFile.h"
#include "names/PoseNameList.h"
#include "support/ScratchFiles.h"
#include "support/ScriptedPrompts.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::DirectoryEntries;
using testing::ScratchDirectory;
using testing::ScriptedPrompts;
using testing::WriteBytes;

// A full posename file whose pose i is "pose<i>"; entry 100 is hidden.
Bytes PoseFile(const std::string& prefix = "pose") {
  std::vector<std::string> names, descriptions;
  for (int i = 0; i < PoseNameList::EntryCount; ++i) {
    names.push_back(prefix + std::to_string(i));
    descriptions.push_back("about " + std::to_string(i));
  }
  // The explicit length 8 covers six letters, a zero byte and 0x80, so the test notices if either
  // odd byte is lost on the way.
  names[100] = std::string("secret\0\x80", 8);
  return SerialiseNameList(names, descriptions);
}

TEST(PoseListLoad, MissingFileGivesNumericSubstitutes) {
  ScratchDirectory dir;
  PoseNameList list;
  // Planted to show that a failed load replaces old names instead of leaving them in place.
  list.Names[3] = "left over";
  ScriptedPrompts prompts;
  list.LoadPoseList(dir.path(), prompts);

  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "Could not find 'posenames.txt', using numeric substitutes.");
  EXPECT_EQ(prompts.messages[0].code, MessageCode::Exclamation);
  EXPECT_EQ(list.Names[0], "0");
  EXPECT_EQ(list.Names[3], "3");
  EXPECT_EQ(list.Names[99], "99");
  // Pose 0's "0" reads as zero, so it is in use.
  EXPECT_EQ(list.CountText(), " 1 pose(s) in use, 99 slots free");
  const std::vector<ListRow> rows = list.Rows();
  // The list stores 101 entries, but entry 100 gets no row.
  ASSERT_EQ(rows.size(), 100u);
  EXPECT_EQ(rows[0].text, " 0");
  EXPECT_EQ(rows[99].text, " 99");
}

TEST(PoseListLoad, ShortFileKeepsWhatWasReadAndReportsOnce) {
  ScratchDirectory dir;
  Bytes bytes = PoseFile();
  bytes.resize(2 + 5 + 1);  // "pose0" and one byte of the next length
  WriteBytes(dir.path() / "PoseName.txt", bytes);
  PoseNameList list;
  ScriptedPrompts prompts;
  list.LoadPoseList(dir.path(), prompts);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "Error reading pose names\n\rDescription: Error ID 62 (Input past end of file)");
  EXPECT_EQ(list.Names[0], "pose0");
  // An entry that could not be read gets its own number as its name, just as when the file is
  // missing.
  EXPECT_EQ(list.Names[1], "1");
}

TEST(PoseListSave, RoundTripKeepsEntry100AndReplacesTheFileItRead) {
  ScratchDirectory dir;
  WriteBytes(dir.path() / "posename.txt", PoseFile());
  PoseNameList list;
  ScriptedPrompts prompts;
  list.LoadPoseList(dir.path(), prompts);
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(list.Name(7), "pose7");
  // Name hides entry 100 although Names[100] holds the text that was loaded.
  EXPECT_EQ(list.Name(100), "");
  EXPECT_EQ(list.Rows().size(), 100u);

  list.PoseListChanged = true;
  ASSERT_TRUE(list.SavePoseList(dir.path(), prompts));
  EXPECT_FALSE(list.PoseListChanged);
  // The file keeps the spelling it was found under, not the "PoseName.txt" that a new file gets.
  EXPECT_EQ(DirectoryEntries(dir.path()), (std::vector<std::string>{"posename.txt"}));
  // Byte equality also proves that the hidden entry 100 was written back unchanged.
  EXPECT_EQ(ReadBytes(dir.path() / "posename.txt"), PoseFile());
}

TEST(PoseListSave, NewFileIsNamedPoseNameTxtAndFailureKeepsTheFlag) {
  ScratchDirectory dir;
  PoseNameList list;
  ScriptedPrompts prompts;
  // SavePoseList writes here although PoseListChanged is not set; turning down an unchanged list
  // is the job of SaveCommand.
  ASSERT_TRUE(list.SavePoseList(dir.path(), prompts));
  EXPECT_EQ(DirectoryEntries(dir.path()), (std::vector<std::string>{"PoseName.txt"}));

  list.PoseListChanged = true;
  EXPECT_FALSE(list.SavePoseList(dir.path() / "gone", prompts));
  ASSERT_EQ(prompts.messages.size(), 1u);
  // rfind with position 0 tests for a prefix. The error number and text that follow come from the
  // system and may differ.
  EXPECT_EQ(prompts.messages[0].text.rfind("Error saving pose names\n\rDescription: Error ID", 0), 0u);
  // The changes are still unsaved, so the flag must stay up or SaveCommand would refuse the next
  // attempt.
  EXPECT_TRUE(list.PoseListChanged);
}

TEST(PoseListSaveCommand, SavesOnlyWhenChanged) {
  ScratchDirectory dir;
  PoseNameList list;
  ScriptedPrompts prompts;
  list.SaveCommand(dir.path(), prompts);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "No changes to save, operation canceled");
  EXPECT_TRUE(DirectoryEntries(dir.path()).empty());
  list.PoseListChanged = true;
  list.SaveCommand(dir.path(), prompts);
  EXPECT_FALSE(list.PoseListChanged);
  EXPECT_EQ(DirectoryEntries(dir.path()).size(), 1u);
}

TEST(PoseDelete, RefusesFreeNamesAndTheNameZero) {
  struct Case {
    int pose;
    const char* name;
    const char* message;
  };
  // "5" and "3 legs" read above zero and so count as free. "0" reads as zero, which would make it
  // a name in use, so it needs a refusal of its own. Pose 100 is treated like no selection even
  // though the entry exists.
  const Case cases[] = {
      {0, "0", "Pose 0 is already deleted"},
      {5, "0", "Pose 5 is already deleted"},
      {5, "5", "Pose 5 is already deleted"},
      {5, "3 legs", "Pose 5 is already deleted"},
      {-1, "x", "Nothing selected"},
      {100, "x", "Nothing selected"},
  };
  for (const Case& c : cases) {
    PoseNameList list;
    // Pose -1 turned into an unsigned index would land far outside the array, so that row sets no
    // name.
    if (c.pose >= 0) list.Names[static_cast<std::size_t>(c.pose)] = c.name;
    const auto before = list.Names;
    ScriptedPrompts prompts;
    // A Yes is waiting, so if Delete asked for confirmation before refusing, the name would be
    // lost and the checks below would fail.
    prompts.answers = {Answer::Yes};
    EXPECT_FALSE(list.Delete(c.pose, prompts)) << c.pose << ' ' << c.name;
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, c.message);
    EXPECT_EQ(list.Names, before);
    EXPECT_FALSE(list.PoseListChanged);
  }
}

TEST(PoseDelete, NamedPoseIsDeletedOnYesOnly) {
  // "-2 sit" reads negative: it is a named pose.
  for (const char* name : {"Sit", "-2 sit"}) {
    PoseNameList list;
    list.Names[5] = name;
    list.Descriptions[5] = "on the ground";
    ScriptedPrompts prompts;
    // The first Delete takes the No and the second the Yes, so messages[1] below is the question
    // from the second call.
    prompts.answers = {Answer::No, Answer::Yes};
    EXPECT_FALSE(list.Delete(5, prompts));
    EXPECT_EQ(list.Names[5], name);
    EXPECT_TRUE(list.Delete(5, prompts));
    EXPECT_EQ(prompts.messages[1].text, std::string("Are you sure you wish to delete '") + name + "'?");
    // A deleted pose gets its number back as its name, which reads above zero and so marks the
    // slot as free.
    EXPECT_EQ(list.Names[5], "5");
    EXPECT_EQ(list.Descriptions[5], "");
    EXPECT_TRUE(list.PoseListChanged);
  }
}

TEST(PoseRename, AnyPoseCanBeRenamed) {
  // Pose 0 is included because its default name "0" is refused by Delete but must still be open to
  // renaming.
  for (int pose : {0, 42}) {
    PoseNameList list;
    const std::string old = list.Names[static_cast<std::size_t>(pose)];
    ScriptedPrompts prompts;
    // With no input queued, the prompt acts as if the user had cancelled.
    EXPECT_FALSE(list.Rename(pose, prompts));  // cancelled
    EXPECT_EQ(list.Names[static_cast<std::size_t>(pose)], old);
    EXPECT_FALSE(list.PoseListChanged);

    prompts.inputs = {"Crouch"};
    EXPECT_TRUE(list.Rename(pose, prompts));
    // Index 1, because the cancelled attempt recorded its prompt at index 0.
    EXPECT_EQ(prompts.inputPrompts[1], "Rename Pose '" + old + "'");
    EXPECT_EQ(prompts.inputTitles[1], "Rename Pose");
    EXPECT_EQ(prompts.inputDefaults[1], old);
    EXPECT_EQ(list.Names[static_cast<std::size_t>(pose)], "Crouch");
    EXPECT_TRUE(list.PoseListChanged);
    EXPECT_TRUE(prompts.messages.empty());
  }
}

TEST(PoseEditDescription, PromptQuotesTheNameNotTheOldDescription) {
  PoseNameList list;
  list.Names[8] = "Wave";
  list.Descriptions[8] = "hand up";
  ScriptedPrompts prompts;
  // No input is queued, so this is a cancelled edit and the description must stay as it was.
  EXPECT_FALSE(list.EditDescription(8, prompts));
  EXPECT_EQ(list.Descriptions[8], "hand up");

  prompts.inputs = {"hand up and moving"};
  EXPECT_TRUE(list.EditDescription(8, prompts));
  EXPECT_EQ(prompts.inputPrompts[1], "Describe Pose 'Wave'");
  EXPECT_EQ(prompts.inputTitles[1], "Describe Pose");
  EXPECT_EQ(prompts.inputDefaults[1], "hand up");
  EXPECT_EQ(list.Descriptions[8], "hand up and moving");
  EXPECT_TRUE(list.PoseListChanged);

  // A separate set of prompts, so that the count below covers this call alone.
  ScriptedPrompts none;
  EXPECT_FALSE(list.EditDescription(-1, none));
  ASSERT_EQ(none.messages.size(), 1u);
  EXPECT_EQ(none.messages[0].text, "Nothing selected");
}

TEST(PoseCount, CountsFreePosesZeroTo99) {
  PoseNameList list;
  list.Names[0] = "7 up";     // free, even at pose 0
  list.Names[1] = "Sit";
  list.Names[2] = "-1 down";
  list.Names[100] = "Hidden";  // never counted
  // In use are poses 1 and 2, since neither name reads above zero. Free are pose 0 and the 97
  // poses from 3 to 99 that still carry their numbers, which makes 98.
  EXPECT_EQ(list.CountText(), " 2 pose(s) in use, 98 slots free");
}

TEST(PoseReset, DefaultsSurviveTheNextSave) {
  ScratchDirectory dir;
  // The two files use different prefixes, so a name shows which of them it came from.
  WriteBytes(dir.path() / "posename.def", PoseFile("default"));
  WriteBytes(dir.path() / "PoseName.TXT", PoseFile("mine"));
  PoseNameList list;
  list.Names[1] = "unsaved";
  ScriptedPrompts prompts;
  prompts.answers = {Answer::Yes};
  EXPECT_TRUE(list.Reset(dir.path(), prompts));
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text,
            "This will delete any changes you have made.\n\rAre you sure you wish to reset the pose description list?");
  EXPECT_EQ(list.Names[1], "default1");
  // The names in memory now match the file, so there is nothing left to save.
  EXPECT_FALSE(list.PoseListChanged);

  // A genome save writes the list again.
  ASSERT_TRUE(list.SavePoseList(dir.path(), prompts));
  // Only one list file may remain. If the old "PoseName.TXT" stayed beside it, a later load could
  // bring back the "mine" names.
  EXPECT_EQ(DirectoryEntries(dir.path()), (std::vector<std::string>{"posename.def", "posename.txt"}));
  EXPECT_EQ(ReadBytes(dir.path() / "posename.txt"), PoseFile("default"));
}

TEST(PoseReset, AFailedCopyReportsAndKeepsTheOldList) {
  ScratchDirectory dir;
  // There is no "posename.def" in this directory, which is what makes the copy fail.
  WriteBytes(dir.path() / "posename.txt", PoseFile("mine"));
  PoseNameList list;
  list.PoseListChanged = true;
  ScriptedPrompts prompts;
  prompts.answers = {Answer::Yes};
  // True does not mean that the copy worked: the list was still read again from the old file, as
  // "mine1" below shows.
  EXPECT_TRUE(list.Reset(dir.path(), prompts));
  ASSERT_EQ(prompts.messages.size(), 2u);
  EXPECT_EQ(prompts.messages[1].text.rfind(
                "Error resetting pose descriptions to defaults\n\rData may have been lost.\n\rDescription: Error ID", 0),
            0u);
  EXPECT_EQ(ReadBytes(dir.path() / "posename.txt"), PoseFile("mine"));
  EXPECT_EQ(list.Names[1], "mine1");
  // Unlike a successful reset, a failed one leaves the flag as it was.
  EXPECT_TRUE(list.PoseListChanged);

  ScriptedPrompts refused;
  refused.answers = {Answer::No};
  list.Names[1] = "kept";
  // After a No the list is not even reloaded, so the unsaved name in memory survives.
  EXPECT_FALSE(list.Reset(dir.path(), refused));
  EXPECT_EQ(list.Names[1], "kept");
}

}  // namespace
}  // namespace tessaly
