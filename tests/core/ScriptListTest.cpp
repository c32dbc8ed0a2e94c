/*
 * Tests the list of auto-macros kept in scriptnames.txt, from loading and saving to adding and
 * removing entries through prompts. A list has parallel arrays of names, macros and results, and
 * the name "<empty>" is what marks a slot as unused. There are 21 slots in the file, but only 0 to
 * 19 are offered to the user; slot 20 is carried along unseen. Changes set ScriptListChanged, and
 * only a successful save clears it. Results live in memory alone.
 */
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/UserPrompts.h"
#include "names/NameListFile.h"
#include "names/ScriptList.h"
#include "support/ScratchFiles.h"
#include "support/ScriptedPrompts.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::ScratchDirectory;
using testing::ScriptedPrompts;
using testing::WriteBytes;

// A scriptnames file with macros in slots 1 and 4 (the rest unused) and
// something in the hidden slot 20.
struct ScriptFile {
  std::vector<std::string> names = std::vector<std::string>(21, "<empty>");
  std::vector<std::string> macros = std::vector<std::string>(21, "");
  ScriptFile() {
    names[1] = "Creature name";
    macros[1] = "dde: getb cnam";
    names[4] = "Age";
    macros[4] = "dde: putv age";
    names[20] = "hidden";
    // The length of 10 is given explicitly because the text contains a zero byte, at which a plain
    // literal would be cut to "kept".
    macros[20] = std::string("kept\0as is", 10);
  }
  Bytes bytes() const { return SerialiseNameList(names, macros); }
};

TEST(ScriptListLoad, MissingFileLeavesEverySlotUnused) {
  ScratchDirectory dir;
  ScriptList list;
  // Values from an earlier load must not survive a failed one, or the list would show entries that
  // belong to no file.
  list.Names[2] = "left over";
  list.Results[2] = "old result";
  ScriptedPrompts prompts;
  list.LoadScriptList(dir.path(), prompts);

  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "Could not find 'scriptnames.txt'--no autoscripts loaded");
  EXPECT_EQ(prompts.messages[0].code, MessageCode::Exclamation);
  EXPECT_TRUE(list.Rows().empty());
  EXPECT_EQ(list.UsedScriptCount, 0);
  EXPECT_EQ(list.CountText(), "0 of 20 autoscripts used");
  EXPECT_EQ(list.Results[2], "");
}

TEST(ScriptListLoad, ListsUsedSlotsInOrderAndResultsStartEmpty) {
  ScratchDirectory dir;
  // The load looks for scriptnames.txt, and this different spelling must be found even where the
  // file system distinguishes case.
  WriteBytes(dir.path() / "ScriptNames.TXT", ScriptFile().bytes());
  ScriptList list;
  list.Results[1] = "from the last run";
  ScriptedPrompts prompts;
  list.LoadScriptList(dir.path(), prompts);
  EXPECT_TRUE(prompts.messages.empty());

  const std::vector<ListRow> rows = list.Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].text, "Creature name");
  // In a row, text is the name, first the macro and second the result.
  EXPECT_EQ(rows[0].first, "dde: getb cnam");
  EXPECT_EQ(rows[0].second, "");
  EXPECT_EQ(rows[1].text, "Age");
  EXPECT_EQ(list.CountText(), "2 of 20 autoscripts used");
}

TEST(ScriptListLoad, ShortFileKeepsWhatWasReadAndReportsOnce) {
  ScratchDirectory dir;
  Bytes bytes = ScriptFile().bytes();
  // Macros follow the names in the file, so losing the final byte damages only the macro of slot
  // 20. All names and the earlier macros have been read by then and are kept.
  bytes.resize(bytes.size() - 1);  // the last macro text is cut
  WriteBytes(dir.path() / "scriptnames.txt", bytes);
  ScriptList list;
  ScriptedPrompts prompts;
  list.LoadScriptList(dir.path(), prompts);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "Error reading script names\n\rDescription: Error ID 62 (Input past end of file)");
  EXPECT_EQ(list.Names[20], "hidden");
  EXPECT_EQ(list.Macros[4], "dde: putv age");
}

TEST(ScriptListSave, RoundTripKeepsSlot20AndDropsResults) {
  ScratchDirectory dir;
  WriteBytes(dir.path() / "scriptnames.txt", ScriptFile().bytes());
  ScriptList list;
  ScriptedPrompts prompts;
  list.LoadScriptList(dir.path(), prompts);
  // The saved file is compared with the original byte for byte below, so this result must not find
  // its way into it.
  list.Results[1] = "Bramble";
  list.ScriptListChanged = true;
  ASSERT_TRUE(list.SaveScriptList(dir.path(), prompts));
  EXPECT_FALSE(list.ScriptListChanged);
  EXPECT_EQ(ReadBytes(dir.path() / "scriptnames.txt"), ScriptFile().bytes());

  ScriptList reloaded;
  reloaded.LoadScriptList(dir.path(), prompts);
  EXPECT_EQ(reloaded.Names[1], "Creature name");
  EXPECT_EQ(reloaded.Results[1], "");
}

TEST(ScriptListSave, FailureIsReportedAndKeepsTheFlag) {
  ScratchDirectory dir;
  ScriptList list;
  list.ScriptListChanged = true;
  ScriptedPrompts prompts;
  // The directory "gone" does not exist, so the file cannot be created.
  EXPECT_FALSE(list.SaveScriptList(dir.path() / "gone", prompts));
  ASSERT_EQ(prompts.messages.size(), 1u);
  // rfind with position 0 matches only at the start of the text. The error number and description
  // after it are left open, as they depend on the platform.
  EXPECT_EQ(prompts.messages[0].text.rfind("Error saving script names\n\rDescription: Error ID", 0), 0u);
  // The flag has to stay set so that the change still counts as unsaved, and the second attempt
  // below then writes the same list.
  EXPECT_TRUE(list.ScriptListChanged);

  ASSERT_TRUE(list.SaveScriptList(dir.path(), prompts));
  EXPECT_TRUE(fs::exists(dir.path() / "scriptnames.txt"));
}

TEST(ScriptListNames, DuplicatesAreListedTwiceButFoundAtTheLowerSlot) {
  ScriptList list;
  list.Names[3] = "Twin";
  list.Macros[3] = "first";
  list.Names[7] = "Twin";
  list.Macros[7] = "second";
  list.Names[20] = "Twin";  // slot 20 is never used
  EXPECT_EQ(list.Rows().size(), 2u);
  EXPECT_EQ(list.FindByName("Twin"), 3);
  EXPECT_EQ(list.FindByName("Nobody"), -1);

  ScriptedPrompts prompts;
  // Removal goes by name and takes the lowest matching slot, 3. Slot 7 keeps its entry, and the
  // next search for the name finds it there.
  EXPECT_TRUE(list.RemoveScript(std::string("Twin"), prompts));
  EXPECT_EQ(list.Names[3], "<empty>");
  EXPECT_EQ(list.Macros[3], "");
  EXPECT_EQ(list.Names[7], "Twin");
  EXPECT_EQ(list.FindByName("Twin"), 7);
}

TEST(ScriptListNames, AnEntryNamedEmptyIsAnUnusedSlot) {
  ScriptList list;
  list.Names[0] = "Used";
  // The name alone decides whether a slot is free. This one has a macro but counts as unused, so
  // it is not listed and the next add takes it.
  list.Macros[1] = "a macro under the name <empty>";
  EXPECT_EQ(list.Rows().size(), 1u);
  ScriptedPrompts prompts;
  prompts.inputs = {"New", "dde: getb cnam"};
  EXPECT_TRUE(list.AddScript(prompts));
  EXPECT_EQ(list.Names[1], "New");
}

TEST(ScriptListAdd, FillsTheFirstUnusedSlot) {
  ScriptList list;
  list.Names[0] = "Used";
  ScriptedPrompts prompts;
  prompts.inputs = {"Name", "dde: getb cnam"};
  EXPECT_TRUE(list.AddScript(prompts));
  EXPECT_EQ(prompts.inputPrompts,
            (std::vector<std::string>{"Enter a display name for this auto-macro", "Enter a macro for this auto-macro"}));
  EXPECT_EQ(prompts.inputTitles, (std::vector<std::string>{"New auto-macro", "New auto-macro"}));
  EXPECT_EQ(prompts.inputDefaults, (std::vector<std::string>{"<un-named auto-macro>", "dde: getb cnam"}));
  EXPECT_EQ(list.Names[1], "Name");
  EXPECT_EQ(list.Macros[1], "dde: getb cnam");
  EXPECT_TRUE(list.ScriptListChanged);
  // The returned rows are not needed here. Rows also brings the used count up to date, which
  // CountText then reports.
  list.Rows();
  EXPECT_EQ(list.CountText(), "2 of 20 autoscripts used");
}

TEST(ScriptListAdd, CancellingEitherPromptLeavesTheSlotUnused) {
  // With no scripted answer the first prompt is cancelled, and with one answer the second is. A
  // name without a macro must not be stored, so the slot stays "<empty>" either way.
  for (const std::deque<std::string>& answers : {std::deque<std::string>{}, std::deque<std::string>{"Name"}}) {
    ScriptList list;
    ScriptedPrompts prompts;
    prompts.inputs = answers;
    EXPECT_FALSE(list.AddScript(prompts));
    EXPECT_EQ(list.Names[0], "<empty>");
    EXPECT_FALSE(list.ScriptListChanged);
  }
}

TEST(ScriptListAdd, TwentyFirstIsRefused) {
  ScriptList list;
  for (int i = 0; i < 20; ++i) list.Names[static_cast<std::size_t>(i)] = "m" + std::to_string(i);
  // Slot 20 is free here, yet the add must still be refused because that slot is outside the
  // usable range.
  list.Names[20] = "<empty>";
  ScriptedPrompts prompts;
  EXPECT_FALSE(list.AddScript(prompts));
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "No additional auto-script slots available");
  EXPECT_EQ(prompts.messages[0].code, MessageCode::Stop);
  // The check for a free slot comes before the questions, so the user is not asked for a name and
  // macro that cannot be stored.
  EXPECT_TRUE(prompts.inputPrompts.empty());
  list.Rows();
  EXPECT_EQ(list.CountText(), "20 of 20 autoscripts used");
}

TEST(ScriptListRemove, NeedsASelectionAndAKnownName) {
  ScriptList list;
  ScriptedPrompts prompts;
  EXPECT_FALSE(list.RemoveScript(std::nullopt, prompts));
  // A name that matches no slot is an error with the Stop code, whereas having nothing selected is
  // only an Exclamation.
  EXPECT_FALSE(list.RemoveScript(std::string("Ghost"), prompts));
  ASSERT_EQ(prompts.messages.size(), 2u);
  EXPECT_EQ(prompts.messages[0].text, "Nothing selected");
  EXPECT_EQ(prompts.messages[0].code, MessageCode::Exclamation);
  EXPECT_EQ(prompts.messages[1].text, "Error locating item 'Ghost' for removal");
  EXPECT_EQ(prompts.messages[1].code, MessageCode::Stop);
  EXPECT_FALSE(list.ScriptListChanged);
}

TEST(ScriptListRemove, AsksNothingAndFreesTheSlotForTheNextAdd) {
  ScriptList list;
  list.Names[0] = "Old";
  list.Macros[0] = "dde: old";
  list.Results[0] = "old answer";
  list.Names[1] = "Other";
  ScriptedPrompts prompts;
  EXPECT_TRUE(list.RemoveScript(std::string("Old"), prompts));
  EXPECT_TRUE(prompts.messages.empty());
  // The result goes along with name and macro. Otherwise the next macro placed in this slot would
  // appear with the old answer.
  EXPECT_EQ(list.Results[0], "");
  EXPECT_TRUE(list.ScriptListChanged);
  prompts.inputs = {"New", "dde: new"};
  // Slot 0 has just been freed and slot 1 is taken, so the search for the first unused slot reuses
  // 0 instead of moving on to 2.
  EXPECT_TRUE(list.AddScript(prompts));
  EXPECT_EQ(list.Names[0], "New");
}

}  // namespace
}  // namespace tessaly
