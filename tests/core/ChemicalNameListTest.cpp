// What only the chemical list does: chemical 0, the pickers, Add and Add
// here, the guards of its commands, and the install into Kindlewood. What
// it does as the pose list does is tested in ChemicalAndPoseListTest.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/UserPrompts.h"
#include "names/ChemicalNameList.h"
#include "settings/InstallRegistry.h"
#include "settings/RegistryAccess.h"
#include "settings/SettingsStore.h"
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

// --- Counting -------------------------------------------------------------

TEST(ChemicalCount, ChemicalZeroIsInUseWhateverItsName) {
  // Each case gives pairs of slot and name to set; the other slots keep the names a new list
  // starts with.
  struct Case {
    std::vector<std::pair<int, const char*>> names;
    const char* expected;
  };
  // The two figures add up to the 256 shown slots: 1 + 255, then 3 + 253. Name "7" would make
  // another slot free, but slot 0 is counted as in use without looking at its name.
  const Case cases[] = {
      {{{0, "7"}}, " 1 chemical(s) in use, 255 slots free"},
      // A negative number or a zero is in use; chemical 0's name never counts.
      {{{0, "7"}, {1, "-3 x"}, {2, "0"}}, " 3 chemical(s) in use, 253 slots free"},
  };
  for (const Case& c : cases) {
    ChemicalNameList list;
    for (const auto& [slot, name] : c.names) list.Names[static_cast<std::size_t>(slot)] = name;
    EXPECT_EQ(list.CountText(), c.expected);
  }
}

// --- Pickers ----------------------------------------------------------------

TEST(ChemicalPickers, OfferChemicals0To255InNumberOrder) {
  ChemicalNameList list;
  // Fills the hidden entry 256 as well, so that a picker which went one too far would show
  // "chem256".
  for (std::size_t i = 0; i < 257; ++i) list.Names[i] = "chem" + std::to_string(i);
  const std::vector<std::string> names = list.PickerNames();
  // Entry 256 is never offered.
  EXPECT_EQ(names, std::vector<std::string>(list.Names.begin(), list.Names.begin() + 256));
  EXPECT_EQ(names[255], "chem255");
}

// --- Editing commands -----------------------------------------------------

TEST(ChemicalAdd, TakesTheLowestFreeSlotWithBothPrompts) {
  ChemicalNameList list;
  list.Names[1] = "Glucose";
  // A negative number counts as in use, so Add has to pass over slot 2 as it does over "Glucose"
  // and arrive at slot 3.
  list.Names[2] = "-3 x";
  list.Names[3] = "5 apples";  // free, so Add takes it
  ScriptedPrompts prompts;
  // Answers are taken in order: the first goes to the name prompt and the second to the caption
  // prompt.
  prompts.inputs = {"Starch", "A sugar store"};
  EXPECT_TRUE(list.Add(prompts));

  EXPECT_EQ(prompts.inputPrompts, (std::vector<std::string>{"Enter a name for chemical 3", "Enter a caption for chemical 3"}));
  EXPECT_EQ(prompts.inputTitles, (std::vector<std::string>{"Name new Chemical", "Caption for new Chemical"}));
  EXPECT_EQ(prompts.inputDefaults, (std::vector<std::string>{"<un-named chemical>", "<no-caption>"}));
  EXPECT_EQ(list.Names[3], "Starch");
  EXPECT_EQ(list.Descriptions[3], "A sugar store");
  EXPECT_TRUE(list.ChemicalListChanged);
  EXPECT_TRUE(prompts.messages.empty());
}

TEST(ChemicalAdd, CancellingEitherPromptStoresNothing) {
  // The first case cancels the name prompt, the second answers it and cancels the caption prompt.
  // Since "Starch" must not show up in slot 1, the lowest free one, Add has to have both answers
  // before it stores either.
  for (const std::deque<std::string>& answers :
       {std::deque<std::string>{}, std::deque<std::string>{"Starch"}}) {
    ChemicalNameList list;
    ScriptedPrompts prompts;
    prompts.inputs = answers;  // the missing answer is a cancelled box
    EXPECT_FALSE(list.Add(prompts));
    EXPECT_EQ(list.Names[1], "1");
    EXPECT_EQ(list.Descriptions[1], "");
    EXPECT_FALSE(list.ChemicalListChanged);
  }
}

TEST(ChemicalAdd, FullTableIsRefused) {
  ChemicalNameList list;
  // Starts at 1 because chemical 0 is never offered as a free slot, whatever it is called.
  for (std::size_t i = 1; i < 256; ++i) list.Names[i] = "used";
  list.Names[256] = "1";  // entry 256 is never a slot
  ScriptedPrompts prompts;
  EXPECT_FALSE(list.Add(prompts));
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "No chemical slots left, delete un-used chemicals");
  EXPECT_EQ(prompts.messages[0].code, MessageCode::Stop);
  // The search for a slot comes before the prompts, so the user is not asked for a name that could
  // not be stored.
  EXPECT_TRUE(prompts.inputPrompts.empty());
}

TEST(ChemicalAddHere, AsksOnlyBeforeWritingOverANamedChemical) {
  struct Case {
    const char* name;
    bool asks;
  };
  // The question is asked when the name gives the number zero, as "Glucose" and "0" do. Any other
  // number goes ahead unasked, and that includes "-3 x", although the count treats a negative name
  // as in use. The two rules are separate, so a change to one should not be assumed to hold for
  // the other.
  const Case cases[] = {{"Glucose", true}, {"0", true}, {"5 apples", false}, {"-3 x", false}, {"9", false}};
  for (const Case& c : cases) {
    ChemicalNameList list;
    list.Names[9] = c.name;
    ScriptedPrompts prompts;
    prompts.answers = {Answer::Yes};
    prompts.inputs = {"Starch", "A sugar store"};
    EXPECT_TRUE(list.AddHere(9, prompts)) << c.name;
    if (c.asks) {
      ASSERT_EQ(prompts.messages.size(), 1u) << c.name;
      EXPECT_EQ(prompts.messages[0].text, std::string("Are you sure you wish to write over '") + c.name + "'");
      EXPECT_EQ(prompts.messages[0].code, MessageCode::Ask);
    } else {
      EXPECT_TRUE(prompts.messages.empty()) << c.name;
    }
    EXPECT_EQ(prompts.inputPrompts,
              (std::vector<std::string>{"Enter a name for chemical 9", "Enter a caption for chemical 9"}));
    EXPECT_EQ(list.Names[9], "Starch");
    EXPECT_EQ(list.Descriptions[9], "A sugar store");
    EXPECT_TRUE(list.ChemicalListChanged);
  }
}

TEST(ChemicalAddHere, AnyAnswerButYesOrACancelledPromptChangesNothing) {
  for (int answer : {Answer::No, Answer::Cancel}) {
    ChemicalNameList list;
    list.Names[9] = "Glucose";
    ScriptedPrompts prompts;
    prompts.answers = {answer};
    prompts.inputs = {"Starch", "A sugar store"};
    EXPECT_FALSE(list.AddHere(9, prompts));
    // The question comes before the prompts, so the two scripted inputs are never asked for.
    EXPECT_TRUE(prompts.inputPrompts.empty());
    EXPECT_EQ(list.Names[9], "Glucose");
    EXPECT_FALSE(list.ChemicalListChanged);
  }
  // The second half starts from a free slot 9, so no question is asked. The name is answered, but
  // the caption has no answer left and counts as cancelled, and the slot keeps its number as its
  // name.
  ChemicalNameList list;
  ScriptedPrompts prompts;
  prompts.inputs = {"Starch"};
  EXPECT_FALSE(list.AddHere(9, prompts));
  EXPECT_EQ(list.Names[9], "9");
  EXPECT_FALSE(list.ChemicalListChanged);
}

// The guards of the chemical's commands on the selected slot, before they
// ask: Add here needs a selection, and no command but Delete takes a free
// slot (Delete's refusal, and a missing selection for the others, are
// shared with the pose list).
TEST(ChemicalCommands, RefuseNoSelectionChemicalZeroAndFreeSlots) {
  using Command = bool (ChemicalNameList::*)(int, UserPrompts&);
  struct Case {
    const char* command;
    Command run;
    int slot;
    const char* message;
    int code;
  };
  // Slot 12 keeps its own number as its name and slot 13 is set to "5 apples" below, so both ways
  // of being free are covered. Slot 0 gets a message of its own from every command and is never
  // described as empty.
  const Case cases[] = {
      {"add here", &ChemicalNameList::AddHere, -1, "Nothing selected", MessageCode::Exclamation},
      {"add here", &ChemicalNameList::AddHere, 0, "You cannot add over chemical 0", MessageCode::Stop},
      // A slot past the table is no selection either.
      {"add here", &ChemicalNameList::AddHere, 256, "Nothing selected", MessageCode::Exclamation},
      {"edit", &ChemicalNameList::EditDescription, 0, "You cannot edit the description for chemical 0",
       MessageCode::Stop},
      {"edit", &ChemicalNameList::EditDescription, 12, "Chemical 12 is empty and the caption cannot be edited",
       MessageCode::Stop},
      {"edit", &ChemicalNameList::EditDescription, 13, "Chemical 13 is empty and the caption cannot be edited",
       MessageCode::Stop},
      {"rename", &ChemicalNameList::Rename, 0, "You cannot rename chemical 0", MessageCode::Stop},
      {"rename", &ChemicalNameList::Rename, 12, "Chemical 12 is empty and cannot be renamed", MessageCode::Stop},
      {"rename", &ChemicalNameList::Rename, 13, "Chemical 13 is empty and cannot be renamed", MessageCode::Stop},
      {"delete", &ChemicalNameList::Delete, 0, "You cannot delete chemical 0", MessageCode::Stop},
  };
  for (const Case& c : cases) {
    ChemicalNameList list;
    list.Names[13] = "5 apples";  // starts with a positive number: empty
    const auto before = list.Names;
    ScriptedPrompts prompts;
    // The answers and inputs are there only to be left over. A guard that let a command through
    // would use them and change the list, or leave a recorded prompt, and the checks below would
    // fail.
    prompts.answers = {Answer::Yes};
    prompts.inputs = {"new text", "more text"};
    EXPECT_FALSE((list.*c.run)(c.slot, prompts)) << c.command << ' ' << c.slot;
    ASSERT_EQ(prompts.messages.size(), 1u) << c.command << ' ' << c.slot;
    EXPECT_EQ(prompts.messages[0].text, c.message);
    EXPECT_EQ(prompts.messages[0].code, c.code);
    EXPECT_TRUE(prompts.inputPrompts.empty());
    EXPECT_EQ(list.Names, before);
    EXPECT_FALSE(list.ChemicalListChanged);
  }
}

// --- Install ------------------------------------------------------------------

class MemorySettings : public SettingsStore {
 public:
  // Nothing is kept: a read gives back the caller's default, and a write drops its value and
  // returns an IoError{}. The install tests need this object only to build a RegistryAccess.
  std::string Read(const std::string&, const std::string&, const std::string&,
                   const std::string& defaultValue) override {
    return defaultValue;
  }
  IoError Write(const std::string&, const std::string&, const std::string&, const std::string&) override {
    return {};
  }
};

// Plays the part of the installed program's registry entries. The key path and the value name are
// joined with '|' and must match exactly, letter case included. A missing entry gives nullopt,
// which is how the tests stand in for a system without the program.
class FixedInstallRegistry : public InstallRegistry {
 public:
  std::map<std::string, std::string> values;  // "key|value name" -> text
  std::optional<std::string> QueryValue(const std::string& keyPath, const std::string& valueName) override {
    const auto found = values.find(keyPath + "|" + valueName);
    if (found == values.end()) return std::nullopt;
    return found->second;
  }
};

struct InstallFixture {
  ScratchDirectory kindlewood;
  MemorySettings settings;
  FixedInstallRegistry installRegistry;
  // Members are initialised in the order they are declared, so the two objects passed in here have
  // to stay above this line. Tests change installRegistry.values after this point and expect
  // Install to see the change.
  RegistryAccess registry{settings, installRegistry};

  InstallFixture() {
    // A stray control character after the path is cut off, and the missing
    // separator added.
    installRegistry.values["Software\\Quorrel\\Kindlewood\\1.0|Main Directory"] =
        kindlewood.path().string() + "\r\n";
  }
  fs::path file(const char* name) const { return kindlewood.path() / name; }
};

constexpr const char* InstallQuestion =
    "This will install the currently loaded chemical list\n\rinto Kindlewood. Kindlewood's existing list will be "
    "lost. Are you sure?";

TEST(ChemicalInstallBytes, LengthPrefixedNamesOfChemicalsZeroTo255) {
  ChemicalNameList list;
  list.Names[1] = "Glucose";
  list.Names[255] = std::string(255, 'z');
  list.Names[256] = "never installed";
  const Bytes bytes = list.InstallFileBytes();

  // Two bytes come first, then one length byte for each of the 256 names; the loop adds the texts
  // themselves. Entry 256 is left out, so its name would make the size wrong if it were written.
  std::size_t expectedSize = 2 + 256;
  for (std::size_t i = 0; i < 256; ++i) expectedSize += list.Names[i].size();
  ASSERT_EQ(bytes.size(), expectedSize);
  // Read with the low byte first, 0x00 0x01 is 256, the number of names that follow.
  EXPECT_EQ(bytes[0], 0x00);
  EXPECT_EQ(bytes[1], 0x01);
  EXPECT_EQ(Bytes(bytes.begin() + 2, bytes.begin() + 9), (Bytes{6, '<', 'n', 'o', 'n', 'e', '>'}));
  EXPECT_EQ(Bytes(bytes.begin() + 9, bytes.begin() + 17), (Bytes{7, 'G', 'l', 'u', 'c', 'o', 's', 'e'}));
  // The last name fills the final 255 bytes, so its length byte stands 256 from the end. 255 is
  // the most that a single length byte can hold.
  EXPECT_EQ(bytes[bytes.size() - 256], 255);
  EXPECT_EQ(list.OverlongInstallName(), -1);

  // One character more no longer fits the length byte. OverlongInstallName then gives the slot
  // instead of -1, and InstallFileBytes gives nothing at all rather than a shortened name.
  list.Names[200] = std::string(256, 'z');
  EXPECT_EQ(list.OverlongInstallName(), 200);
  EXPECT_TRUE(list.InstallFileBytes().empty());
}

TEST(ChemicalInstall, BacksUpTheOldFileAndWritesTheNewOne) {
  InstallFixture fx;
  const Bytes old = {0, 1, 3, 'o', 'l', 'd'};
  // The mixed-case spelling shows that the old file is found whatever its case and that the new
  // one is written under the same spelling, as the directory listing at the end confirms.
  WriteBytes(fx.file("AllChemicals.str"), old);
  // A backup from before must give way to the file now being replaced, so these bytes must be gone
  // afterwards.
  WriteBytes(fx.file("chemicals.bak"), {'s', 't', 'a', 'l', 'e'});
  ChemicalNameList list;
  list.Names[1] = "Glucose";
  ScriptedPrompts prompts;
  prompts.answers = {Answer::Yes};
  list.Install(fx.registry, prompts);

  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, InstallQuestion);
  EXPECT_EQ(ReadBytes(fx.file("chemicals.bak")), old);
  EXPECT_EQ(ReadBytes(fx.file("AllChemicals.str")), list.InstallFileBytes());
  EXPECT_EQ(DirectoryEntries(fx.kindlewood.path()), (std::vector<std::string>{"AllChemicals.str", "chemicals.bak"}));
}

TEST(ChemicalInstall, ANonAsciiMainDirectoryIsFoundByItsCharacters) {
  // The registry holds "Kindlewood G\xE9n\xE9tique" in Windows-1252; the folder's
  // name on disk is its characters.
  InstallFixture fx;
  // The accented letter is the two bytes C3 A9 here and the single byte E9 in the registry value
  // below. Comparing bytes would never match them, so the install has to convert the registry text
  // before it opens the folder.
  const fs::path folder = fx.kindlewood.path() / PathFromText("Kindlewood G\xC3\xA9n\xC3\xA9tique");
  fs::create_directories(folder);
  WriteBytes(folder / "allchemicals.str", {0, 1, 3, 'o', 'l', 'd'});
  fx.installRegistry.values["Software\\Quorrel\\Kindlewood\\1.0|Main Directory"] =
      PathText(fx.kindlewood.path()) + "/Kindlewood G\xE9n\xE9tique";
  ChemicalNameList list;
  ScriptedPrompts prompts;
  prompts.answers = {Answer::Yes};
  list.Install(fx.registry, prompts);
  EXPECT_EQ(prompts.Texts(), std::vector<std::string>{InstallQuestion});
  EXPECT_EQ(ReadBytes(folder / "allchemicals.str"), list.InstallFileBytes());
  EXPECT_TRUE(fs::exists(folder / "chemicals.bak"));
}

TEST(ChemicalInstall, WithoutAnOldFileAsksBeforeGoingOn) {
  for (int answer : {Answer::Yes, Answer::No}) {
    InstallFixture fx;
    ChemicalNameList list;
    ScriptedPrompts prompts;
    // The first answer agrees to the install, and the second replies to the question about the
    // missing backup.
    prompts.answers = {Answer::Yes, answer};
    list.Install(fx.registry, prompts);
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[1].text, "I could not create a backup file. Continue anyway?");
    EXPECT_EQ(prompts.messages[1].code, MessageCode::Ask);
    // Going on writes the list under the lower-case name, as there is no older spelling to keep.
    // Neither answer leaves a backup, since there was nothing to copy.
    EXPECT_EQ(fs::exists(fx.file("allchemicals.str")), answer == Answer::Yes);
    EXPECT_FALSE(fs::exists(fx.file("chemicals.bak")));
  }
}

TEST(ChemicalInstall, AFailedBackupKeepsTheOlderBackup) {
  // allchemicals.str is missing, so no new backup can be made: the one
  // made by an earlier install is all that is left and must stay.
  InstallFixture fx;
  const Bytes older = {0, 1, 5, 'o', 'l', 'd', 'e', 'r'};
  WriteBytes(fx.file("chemicals.bak"), older);
  ChemicalNameList list;
  ScriptedPrompts prompts;
  // The user agrees to the install but stops at the backup question, so the older backup would be
  // lost for nothing if it were removed before the new copy was known to succeed.
  prompts.answers = {Answer::Yes, Answer::No};
  list.Install(fx.registry, prompts);
  ASSERT_EQ(prompts.messages.size(), 2u);
  EXPECT_EQ(prompts.messages[1].text, "I could not create a backup file. Continue anyway?");
  EXPECT_EQ(ReadBytes(fx.file("chemicals.bak")), older);
}

TEST(ChemicalInstall, StopsBeforeTouchingAnythingWhenItCannotGoOn) {
  struct Case {
    const char* what;
    int answer;
    bool registered;
    int overlongSlot;
    std::vector<std::string> messages;
  };
  // Each case stops at a later check than the one before: the question, the registry lookup, the
  // length of the names. All three come before the backup and the write, so the old file keeps its
  // bytes and no chemicals.bak appears.
  const Case cases[] = {
      {"not confirmed", Answer::No, true, -1, {InstallQuestion}},
      {"not installed",
       Answer::Yes,
       false,
       -1,
       {InstallQuestion, "Error reading registry key -- ensure Kindlewood\r\nis installed on this system."}},
      {"name too long",
       Answer::Yes,
       true,
       77,
       {InstallQuestion,
        "The name of chemical 77 is longer than 255 characters.\r\nShorten it before installing the chemical list."}},
  };
  for (const Case& c : cases) {
    InstallFixture fx;
    if (!c.registered) fx.installRegistry.values.clear();
    const Bytes old = {0, 1, 3, 'o', 'l', 'd'};
    WriteBytes(fx.file("allchemicals.str"), old);
    ChemicalNameList list;
    // 256 characters is the shortest name that is too long.
    if (c.overlongSlot >= 0) list.Names[static_cast<std::size_t>(c.overlongSlot)] = std::string(256, 'n');
    ScriptedPrompts prompts;
    // The second Yes is a spare. Should the install get as far as asking about the backup, it
    // would go on and change the files, which the checks below would catch.
    prompts.answers = {c.answer, Answer::Yes};
    list.Install(fx.registry, prompts);
    EXPECT_EQ(prompts.Texts(), c.messages) << c.what;
    EXPECT_EQ(ReadBytes(fx.file("allchemicals.str")), old) << c.what;
    EXPECT_FALSE(fs::exists(fx.file("chemicals.bak"))) << c.what;
  }
}

TEST(ChemicalInstall, WriteFailureIsReported) {
  InstallFixture fx;
  // The folder is registered but does not exist. The backup fails first and brings up the second
  // question, and only after its Yes does the write fail, so the error is message 2.
  fx.installRegistry.values["Software\\Quorrel\\Kindlewood\\1.0|Main Directory"] =
      (fx.kindlewood.path() / "missing").string();
  ChemicalNameList list;
  ScriptedPrompts prompts;
  prompts.answers = {Answer::Yes, Answer::Yes};
  list.Install(fx.registry, prompts);
  ASSERT_EQ(prompts.messages.size(), 3u);
  EXPECT_EQ(prompts.messages[2].text.rfind("Unable to install new chemicals file\n\rDescription: Error ID", 0), 0u);
  EXPECT_EQ(prompts.messages[2].code, MessageCode::Stop);
}

}  // namespace
}  // namespace tessaly
