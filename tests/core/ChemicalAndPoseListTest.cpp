// What the chemical and the pose lists do alike, run over both: the list
// file read and written back, a missing, short or damaged file, the counter,
// renaming, describing and deleting an entry, the change flag, the save
// command and the reset to the shipped defaults. What only one of them does
// is tested in ChemicalNameListTest and PoseNameListTest.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "app/UserPrompts.h"
#include "names/ChemicalNameList.h"
#include "names/NameListFile.h"
#include "names/PoseNameList.h"
#include "support/ScratchFiles.h"
#include "support/ScriptedPrompts.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::DirectoryEntries;
using testing::ReadBytes;
using testing::ScratchDirectory;
using testing::ScriptedPrompts;
using testing::WriteBytes;

// Each list's files, texts and sizes, written out here rather than taken
// from the classes, so that a wrong constant there shows.
struct ChemicalListTraits {
  using List = ChemicalNameList;
  // GetName below returns this text, so it becomes part of the name under which each test is run
  // and reported.
  static constexpr const char* Name = "Chemicals";
  // Counts the entries in the file and in the list's arrays. A whole file holds this many names
  // and then as many descriptions. It must stay one more than Shown, because the tests use index
  // Shown for the one entry that is kept but never listed.
  static constexpr int Entries = 257;
  // Does two jobs: it is the number of rows, and it is the index of the hidden last entry.
  // Chemicals 0 to 255 are shown, so 256 is a real array index that the commands must still refuse
  // as a selection.
  static constexpr int Shown = 256;
  // Reset leaves the list under this lower-case spelling, even where the file it replaces was
  // spelled otherwise.
  static constexpr const char* FileName = "chemicals.txt";
  // Used only when a save finds no file to replace. It differs from FileName in letter case alone,
  // so the tests that check it compare the directory listing, where the case shows, rather than
  // asking whether the file exists.
  static constexpr const char* NewFileName = "Chemicals.txt";
  static constexpr const char* DefaultsName = "chemicals.def";
  static constexpr const char* MissingWarning = "Could not find 'chemicals.txt', using numeric substitutes.";
  static constexpr const char* ReadError = "Error reading chemical list";
  static constexpr const char* SaveError = "Error saving chemical names";
  static constexpr const char* ResetQuestion = "Are you sure you wish to reset the chemical list?";
  static constexpr const char* ResetError = "Error resetting chemicals to defaults\n\rData may have been lost.";
  static constexpr const char* RenameTitle = "Rename Chemical";
  static constexpr const char* DescribeTitle = "Edit Chemical Caption";

  static std::string Substitute(int number) { return number == 0 ? "<none>" : std::to_string(number); }
  static std::string Count(int inUse, int free) {
    return " " + std::to_string(inUse) + " chemical(s) in use, " + std::to_string(free) + " slots free";
  }
  static std::string RenamePrompt(const std::string& name) { return "Rename Chemical '" + name + "'"; }
  // The chemical's prompt quotes its description.
  static std::string DescribePrompt(const std::string&, const std::string& description) {
    return "Edit Caption '" + description + "'";
  }
  static std::string AlreadyDeleted(int number) { return "Chemical " + std::to_string(number) + " is already deleted"; }

  // The two lists name their load, save and change flag differently. These three forwarders give
  // them one spelling, so a single test body can drive either class.
  static void Load(List& list, const fs::path& dir, UserPrompts& prompts) { list.LoadChemicalList(dir, prompts); }
  static bool Save(List& list, const fs::path& dir, UserPrompts& prompts) {
    return list.SaveChemicalList(dir, prompts);
  }
  // Returns a reference, not a copy, because the tests set the flag through it as well as read it.
  static bool& Changed(List& list) { return list.ChemicalListChanged; }
};

struct PoseListTraits {
  using List = PoseNameList;
  static constexpr const char* Name = "Poses";
  static constexpr int Entries = 101;
  static constexpr int Shown = 100;
  static constexpr const char* FileName = "posename.txt";
  static constexpr const char* NewFileName = "PoseName.txt";
  static constexpr const char* DefaultsName = "posename.def";
  static constexpr const char* MissingWarning = "Could not find 'posenames.txt', using numeric substitutes.";
  static constexpr const char* ReadError = "Error reading pose names";
  static constexpr const char* SaveError = "Error saving pose names";
  static constexpr const char* ResetQuestion = "Are you sure you wish to reset the pose description list?";
  static constexpr const char* ResetError = "Error resetting pose descriptions to defaults\n\rData may have been lost.";
  static constexpr const char* RenameTitle = "Rename Pose";
  static constexpr const char* DescribeTitle = "Describe Pose";

  // Pose 0 needs no special text: its name "0" is not a positive number, so it counts as in use
  // just as chemical 0 does, and an untouched list reports 1 in use and 99 free.
  static std::string Substitute(int number) { return std::to_string(number); }
  static std::string Count(int inUse, int free) {
    return " " + std::to_string(inUse) + " pose(s) in use, " + std::to_string(free) + " slots free";
  }
  static std::string RenamePrompt(const std::string& name) { return "Rename Pose '" + name + "'"; }
  // The pose's prompt quotes its name, whatever the old description.
  static std::string DescribePrompt(const std::string& name, const std::string&) {
    return "Describe Pose '" + name + "'";
  }
  static std::string AlreadyDeleted(int number) { return "Pose " + std::to_string(number) + " is already deleted"; }

  static void Load(List& list, const fs::path& dir, UserPrompts& prompts) { list.LoadPoseList(dir, prompts); }
  static bool Save(List& list, const fs::path& dir, UserPrompts& prompts) { return list.SavePoseList(dir, prompts); }
  static bool& Changed(List& list) { return list.PoseListChanged; }
};

// A whole list file: entry i is named prefix + i and described "about i";
// the last entry, never shown, holds bytes that must come back unchanged.
template <class T>
struct FullListFile {
  // Both vectors end up with T::Entries elements, index for index the same as the list's arrays,
  // so a test can compare a loaded list with them directly.
  std::vector<std::string> names, descriptions;
  explicit FullListFile(const std::string& prefix = "name") {
    for (int i = 0; i < T::Entries; ++i) {
      names.push_back(prefix + std::to_string(i));
      descriptions.push_back("about " + std::to_string(i));
    }
    // The length is passed because the text holds a zero byte, at which a plain C string would
    // end: 6 letters, the zero and 0xFF make 8 bytes. A load or save that treats names as C
    // strings or converts their characters would change this entry.
    names.back() = std::string("hidden\0\xFF", 8);
  }
  // Lays out all the names first and then all the descriptions, each text after a two-byte length.
  // The tests that cut or damage a file work out their offsets from this layout.
  Bytes bytes() const { return SerialiseNameList(names, descriptions); }
};

// Gives the list file a spelling that matches neither FileName nor NewFileName, so a load that
// finds it must have ignored case, and a save that keeps it must have remembered what it found.
template <class T>
std::string UpperCaseFileName() {
  std::string name = T::FileName;
  // The parameter is unsigned char because std::toupper is undefined for negative values, which a
  // plain char may hold.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return name;
}

// Directory listings are compared as vectors, where order counts. Sorting the expected names lets
// a test give them in any order.
std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

// For indexing the arrays with the int entry numbers the commands use. A negative number would
// turn into a huge index, so -1 is passed to the commands only and never through here.
constexpr std::size_t EntryIndex(int number) { return static_cast<std::size_t>(number); }

// Google Test builds a new fixture for each test, so each starts with its own directory, an
// untouched list and no recorded prompts. Tests that loop over several cases make their own local
// list and prompts instead, because messages and answers would otherwise carry over from one case
// to the next.
template <class T>
class ChemicalAndPoseList : public ::testing::Test {
 protected:
  using List = typename T::List;

  ScratchDirectory dir;
  ScriptedPrompts prompts;
  List list;

  fs::path File() const { return dir.path() / T::FileName; }
  void Load() { T::Load(list, dir.path(), prompts); }
  bool Save() { return T::Save(list, dir.path(), prompts); }
  bool& Changed() { return T::Changed(list); }
};

// Without this class the typed tests would be numbered /0 and /1. With it a failure reads as
// ChemicalAndPoseList/Chemicals or ChemicalAndPoseList/Poses.
struct ListTraitsName {
  template <class T>
  static std::string GetName(int) {
    return T::Name;
  }
};

using NameLists = ::testing::Types<ChemicalListTraits, PoseListTraits>;
// Each TYPED_TEST below is run once for each traits struct in NameLists, with TypeParam standing
// for that struct.
TYPED_TEST_SUITE(ChemicalAndPoseList, NameLists, ListTraitsName);

// --- Loading ----------------------------------------------------------------

TYPED_TEST(ChemicalAndPoseList, MissingFileGivesTheNumericSubstitutesAndOneWarning) {
  using T = TypeParam;
  // The fixture is a template that depends on TypeParam, so its members are found only through
  // this->. The local references in the tests save repeating it.
  auto& list = this->list;
  // Entry 5 is filled beforehand in both columns to show that a missing file does not leave the
  // list as it was: the name is replaced by its substitute while the description stays.
  list.Names[5] = "left over";
  list.Descriptions[5] = "kept";
  list.Names[EntryIndex(T::Shown)] = "hidden";
  this->Load();

  ASSERT_EQ(this->prompts.messages.size(), 1u);
  EXPECT_EQ(this->prompts.messages[0].text, T::MissingWarning);
  EXPECT_EQ(this->prompts.messages[0].code, MessageCode::Exclamation);
  for (int i = 0; i < T::Shown; ++i) EXPECT_EQ(list.Names[EntryIndex(i)], T::Substitute(i)) << i;
  // The entries the substitutes do not stand for keep what they held.
  EXPECT_EQ(list.Descriptions[5], "kept");
  EXPECT_EQ(list.Names[EntryIndex(T::Shown)], "hidden");
  // The substitutes from 1 upwards are positive numbers and so count as free, which leaves entry 0
  // as the only one in use.
  EXPECT_EQ(list.CountText(), T::Count(1, T::Shown - 1));

  const std::vector<ListRow> rows = list.Rows();
  ASSERT_EQ(rows.size(), EntryIndex(T::Shown));
  // Row text is a space and the entry number; the name and the description follow as first and
  // second.
  EXPECT_EQ(rows[0].text, " 0");
  EXPECT_EQ(rows[0].first, T::Substitute(0));
  EXPECT_EQ(rows[5].second, "kept");
  EXPECT_EQ(rows.back().text, " " + std::to_string(T::Shown - 1));
  EXPECT_EQ(rows.back().first, T::Substitute(T::Shown - 1));
}

TYPED_TEST(ChemicalAndPoseList, ReadsBothColumnsFromTheFileWhateverTheCaseOfItsName) {
  using T = TypeParam;
  const FullListFile<T> file;
  WriteBytes(this->dir.path() / UpperCaseFileName<T>(), file.bytes());
  this->Load();

  EXPECT_TRUE(this->prompts.messages.empty());
  for (std::size_t i = 0; i < EntryIndex(T::Entries); ++i) {
    EXPECT_EQ(this->list.Names[i], file.names[i]) << i;
    EXPECT_EQ(this->list.Descriptions[i], file.descriptions[i]) << i;
  }
  EXPECT_EQ(this->list.Rows()[17].second, "about 17");
  EXPECT_EQ(this->list.Name(17), "name17");
  // The last entry is never shown.
  EXPECT_EQ(this->list.Rows().size(), EntryIndex(T::Shown));
  // Names[T::Shown] was loaded, as the loop above checks, but Name() gives an empty text for any
  // number outside the shown range instead of revealing it.
  EXPECT_EQ(this->list.Name(T::Shown), "");
}

TYPED_TEST(ChemicalAndPoseList, ACutFileKeepsTheEntriesBeforeTheCutAndReportsOnce) {
  using T = TypeParam;
  struct Cut {
    const char* where;
    int names;         // whole names before the cut
    int descriptions;  // whole descriptions before the cut
    std::size_t into;  // bytes of the next entry before the cut
  };
  // Worked out for the first two: names 0 to 2 take 3 * (2 + 5) = 21 bytes. One byte more ends
  // inside the length of name 3, and three bytes more end after its length and its first letter.
  // The last case has every name and two descriptions whole, then a length and two letters.
  const Cut cuts[] = {
      {"in the length of a name", 3, 0, 1},
      {"in the text of a name", 3, 0, 3},
      {"in a description", T::Entries, 2, 4},
  };
  const FullListFile<T> file;
  for (const Cut& cut : cuts) {
    SCOPED_TRACE(cut.where);
    std::size_t size = cut.into;
    for (int i = 0; i < cut.names; ++i) size += 2 + file.names[EntryIndex(i)].size();
    for (int i = 0; i < cut.descriptions; ++i) size += 2 + file.descriptions[EntryIndex(i)].size();
    Bytes bytes = file.bytes();
    // Shortening the whole file to this size makes the cut; the bytes before it stay exactly as a
    // good file has them.
    bytes.resize(size);
    ScratchDirectory dir;
    WriteBytes(dir.path() / T::FileName, bytes);

    typename T::List list;
    // Marks the descriptions so that one the load never reached can be told from one it set to an
    // empty text.
    list.Descriptions.fill("old");
    ScriptedPrompts prompts;
    T::Load(list, dir.path(), prompts);

    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, std::string(T::ReadError) + "\n\rDescription: Error ID 62 (Input past end of file)");
    EXPECT_EQ(prompts.messages[0].code, MessageCode::Stop);
    for (int i = 0; i < T::Shown; ++i) {
      // The names behind the cut become substitutes, but the descriptions behind it keep what the
      // list held before. When the cut falls among the names, no description is read at all, so
      // all of them stay "old".
      EXPECT_EQ(list.Names[EntryIndex(i)], i < cut.names ? file.names[EntryIndex(i)] : T::Substitute(i)) << i;
    }
    for (int i = 0; i < T::Entries; ++i) {
      EXPECT_EQ(list.Descriptions[EntryIndex(i)], i < cut.descriptions ? file.descriptions[EntryIndex(i)] : "old") << i;
    }
  }
}

TYPED_TEST(ChemicalAndPoseList, AFolderInPlaceOfTheFileIsAReadError) {
  using T = TypeParam;
  // The folder carries the list file's own name, so the load finds something there but cannot read
  // it. That must be reported as an error and not as a missing file.
  fs::create_directory(this->File());
  this->Load();
  ASSERT_EQ(this->prompts.messages.size(), 1u);
  // rfind with position 0 can match only at the start, so a result of 0 means "begins with". The
  // error number and its text are left open because they depend on what the system reports.
  EXPECT_EQ(this->prompts.messages[0].text.rfind(std::string(T::ReadError) + "\n\rDescription: Error ID", 0), 0u);
  EXPECT_EQ(this->prompts.messages[0].code, MessageCode::Stop);
  EXPECT_EQ(this->list.Names[9], T::Substitute(9));
}

// A file cut or damaged part way holds more than the list could read: a
// save leaves it alone until the user changes the list, and then keeps it
// beside the new one.
TYPED_TEST(ChemicalAndPoseList, ADamagedFileIsNotWrittenBackUntilTheListChangesAndIsThenKeptBesideIt) {
  using T = TypeParam;
  auto& list = this->list;
  auto& prompts = this->prompts;
  const fs::path path = this->File();
  const FullListFile<T> file;
  Bytes damaged = file.bytes();
  // Entry 3's length now runs far past the end of the file.
  const std::size_t entry3 = 3 * 2 + std::string("name0name1name2").size();
  damaged[entry3 + 1] = 0xF0;
  WriteBytes(path, damaged);
  // The tests write to Names directly, which does not set the change flag, so it is set by hand
  // here. Entry 1 lies before the damage and was therefore read properly.
  const auto change = [&] {
    list.Names[1] = "renamed";
    this->Changed() = true;
  };

  this->Load();
  EXPECT_TRUE(list.LoadFailed);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(list.Names[1], "name1");

  // A genome save writes both lists: the damaged one is left alone.
  EXPECT_TRUE(this->Save());
  // Save returned true although it wrote nothing, and it told the user nothing: the one message is
  // still the one from the load.
  EXPECT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(ReadBytes(path), damaged);
  EXPECT_EQ(DirectoryEntries(this->dir.path()), std::vector<std::string>{T::FileName});

  // Once the user has changed the list, it is saved, and the damaged file
  // is kept beside it first.
  change();
  EXPECT_TRUE(this->Save());
  EXPECT_EQ(prompts.messages.size(), 1u);
  // += adds to the file name itself, where /= would start a new path component. It works on a
  // temporary copy, so path still names the list file.
  EXPECT_EQ(ReadBytes(fs::path(path) += ".damaged"), damaged);
  EXPECT_NE(ReadBytes(path), damaged);
  this->Load();
  EXPECT_FALSE(list.LoadFailed);
  EXPECT_EQ(list.Names[1], "renamed");

  // The list is sound again: later saves need no more copies.
  change();
  EXPECT_TRUE(this->Save());
  EXPECT_EQ(DirectoryEntries(this->dir.path()),
            (std::vector<std::string>{T::FileName, std::string(T::FileName) + ".damaged"}));
}

// --- Saving -------------------------------------------------------------------

TYPED_TEST(ChemicalAndPoseList, SaveWritesBackTheFileItReadByteForByte) {
  using T = TypeParam;
  const FullListFile<T> file;
  const std::string upper = UpperCaseFileName<T>();
  WriteBytes(this->dir.path() / upper, file.bytes());
  this->Load();
  // The flag is set without changing any entry, so the save has to write the list and the result
  // can be compared with the original bytes, the hidden entry's zero and 0xFF included.
  this->Changed() = true;
  ASSERT_TRUE(this->Save());

  EXPECT_TRUE(this->prompts.messages.empty());
  EXPECT_FALSE(this->Changed());
  EXPECT_EQ(ReadBytes(this->dir.path() / upper), file.bytes());
  // The file it read was replaced, not joined by one of another spelling.
  EXPECT_EQ(DirectoryEntries(this->dir.path()), std::vector<std::string>{upper});
}

TYPED_TEST(ChemicalAndPoseList, WithoutAFileASaveCreatesItUnderItsOwnSpellingEvenWhenUnchanged) {
  using T = TypeParam;
  // Set directly, so the change flag stays false. The save must write the file because there is
  // none, not because of the flag.
  this->list.Names[7] = "Seven";
  ASSERT_FALSE(this->Changed());
  ASSERT_TRUE(this->Save());
  EXPECT_TRUE(this->prompts.messages.empty());
  EXPECT_EQ(DirectoryEntries(this->dir.path()), std::vector<std::string>{T::NewFileName});

  typename T::List reloaded;
  ScriptedPrompts prompts;
  T::Load(reloaded, this->dir.path(), prompts);
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(reloaded.Names, this->list.Names);
  EXPECT_EQ(reloaded.Names[0], T::Substitute(0));
}

TYPED_TEST(ChemicalAndPoseList, AFailedSaveIsReportedAndKeepsTheChangeFlag) {
  using T = TypeParam;
  this->Changed() = true;
  // The missing directory makes the write fail. The flag must survive that, because SaveCommand
  // goes by it and would otherwise refuse the next attempt as having nothing to save.
  EXPECT_FALSE(T::Save(this->list, this->dir.path() / "no such directory", this->prompts));
  ASSERT_EQ(this->prompts.messages.size(), 1u);
  EXPECT_EQ(this->prompts.messages[0].text.rfind(std::string(T::SaveError) + "\n\rDescription: Error ID", 0), 0u);
  EXPECT_EQ(this->prompts.messages[0].code, MessageCode::Stop);
  EXPECT_TRUE(this->Changed());
}

TYPED_TEST(ChemicalAndPoseList, TheSaveCommandSavesOnlyWhenChanged) {
  using T = TypeParam;
  // There is no list file yet, and a plain Save would create one here. The command looks at the
  // flag first, so it only informs the user and leaves the directory empty.
  this->list.SaveCommand(this->dir.path(), this->prompts);
  ASSERT_EQ(this->prompts.messages.size(), 1u);
  EXPECT_EQ(this->prompts.messages[0].text, "No changes to save, operation canceled");
  EXPECT_EQ(this->prompts.messages[0].code, MessageCode::Information);
  EXPECT_TRUE(DirectoryEntries(this->dir.path()).empty());

  this->Changed() = true;
  this->list.SaveCommand(this->dir.path(), this->prompts);
  EXPECT_EQ(this->prompts.messages.size(), 1u);
  EXPECT_FALSE(this->Changed());
  EXPECT_EQ(DirectoryEntries(this->dir.path()), std::vector<std::string>{T::NewFileName});
}

// --- Counting -------------------------------------------------------------------

TYPED_TEST(ChemicalAndPoseList, CountsTheFreeSlotsAmongTheShownEntries) {
  using T = TypeParam;
  struct Case {
    const char* name;  // of entry 42, a free "42" before
    bool free;
  };
  // An entry is free when its name starts with a number above zero. "0.5" is enough, while "-3 x"
  // is below zero, "0" is zero, and "Glucose" and an empty name give no number; these four count
  // as in use.
  const Case cases[] = {
      {"5 apples", true}, {"&H10", true}, {"0.5", true},  {"Glucose", false},
      {"-3 x", false},    {"0", false},   {"", false},
  };
  for (const Case& c : cases) {
    typename T::List list;
    list.Names[42] = c.name;
    // The entry that is never shown is never counted, however it reads.
    list.Names[EntryIndex(T::Shown)] = "1";
    // Entry 0 always accounts for one in use. Entry 42 either stays free or makes it two, and the
    // two figures together always come to T::Shown.
    EXPECT_EQ(list.CountText(), c.free ? T::Count(1, T::Shown - 1) : T::Count(2, T::Shown - 2)) << c.name;
  }
  typename T::List full;
  for (int i = 0; i < T::Shown; ++i) full.Names[EntryIndex(i)] = "used";
  EXPECT_EQ(full.CountText(), T::Count(T::Shown, 0));
}

// --- Editing commands -------------------------------------------------------------

TYPED_TEST(ChemicalAndPoseList, RenamePromptsWithTheNameAndIgnoresAnEmptyAnswer) {
  using T = TypeParam;
  auto& list = this->list;
  auto& prompts = this->prompts;
  list.Names[42] = "-3 x";  // negative: a named entry
  // No input is scripted yet, so the prompt gives back an empty text, which is also what a
  // cancelled box gives.
  EXPECT_FALSE(list.Rename(42, prompts));
  EXPECT_EQ(list.Names[42], "-3 x");
  EXPECT_FALSE(this->Changed());

  prompts.inputs = {"Water"};
  EXPECT_TRUE(list.Rename(42, prompts));
  // Index 1 is the second prompt. The unanswered one above was recorded as well, at index 0.
  EXPECT_EQ(prompts.inputPrompts[1], T::RenamePrompt("-3 x"));
  EXPECT_EQ(prompts.inputTitles[1], T::RenameTitle);
  EXPECT_EQ(prompts.inputDefaults[1], "-3 x");
  EXPECT_EQ(list.Names[42], "Water");
  EXPECT_TRUE(this->Changed());
  EXPECT_TRUE(prompts.messages.empty());
}

TYPED_TEST(ChemicalAndPoseList, EditDescriptionPromptsAndIgnoresAnEmptyAnswer) {
  using T = TypeParam;
  auto& list = this->list;
  auto& prompts = this->prompts;
  // The name and the description differ so that the check of the prompt shows which of the two it
  // quotes: the chemical list quotes the description, the pose list the name.
  list.Names[42] = "Wave";
  list.Descriptions[42] = "hand up";
  EXPECT_FALSE(list.EditDescription(42, prompts));
  EXPECT_EQ(list.Descriptions[42], "hand up");
  EXPECT_FALSE(this->Changed());

  prompts.inputs = {"hand up and moving"};
  EXPECT_TRUE(list.EditDescription(42, prompts));
  EXPECT_EQ(prompts.inputPrompts[1], T::DescribePrompt("Wave", "hand up"));
  EXPECT_EQ(prompts.inputTitles[1], T::DescribeTitle);
  EXPECT_EQ(prompts.inputDefaults[1], "hand up");
  EXPECT_EQ(list.Descriptions[42], "hand up and moving");
  EXPECT_EQ(list.Names[42], "Wave");
  EXPECT_TRUE(this->Changed());
  EXPECT_TRUE(prompts.messages.empty());
}

TYPED_TEST(ChemicalAndPoseList, DeleteAsksAndOnYesFreesTheEntryUnderItsOwnNumber) {
  using T = TypeParam;
  // "-2 sit" reads negative: a named entry like any other.
  for (const char* name : {"Glycogen", "-2 sit"}) {
    SCOPED_TRACE(name);
    typename T::List list;
    list.Names[42] = name;
    list.Descriptions[42] = "store";
    ScriptedPrompts prompts;
    // The answers are used up in order, one for each call of Delete. Only the third call gets Yes,
    // so its question is message 2.
    prompts.answers = {Answer::No, Answer::Cancel, Answer::Yes};
    EXPECT_FALSE(list.Delete(42, prompts));
    EXPECT_FALSE(list.Delete(42, prompts));
    EXPECT_EQ(list.Names[42], name);
    EXPECT_EQ(list.Descriptions[42], "store");
    EXPECT_FALSE(T::Changed(list));

    EXPECT_TRUE(list.Delete(42, prompts));
    ASSERT_EQ(prompts.messages.size(), 3u);
    EXPECT_EQ(prompts.messages[2].text, std::string("Are you sure you wish to delete '") + name + "'?");
    EXPECT_EQ(prompts.messages[2].code, MessageCode::Ask);
    // A freed entry takes its own number as its name. "42" starts with a positive number, so the
    // count treats the entry as free again without any separate mark.
    EXPECT_EQ(list.Names[42], "42");
    EXPECT_EQ(list.Descriptions[42], "");
    EXPECT_TRUE(T::Changed(list));
    EXPECT_EQ(list.CountText(), T::Count(1, T::Shown - 1));
  }
}

TYPED_TEST(ChemicalAndPoseList, DeleteRefusesAFreeEntryAsAlreadyDeleted) {
  using T = TypeParam;
  // 12 is its numeric substitute; "5 apples" starts with a positive number.
  for (const auto& [number, name] : {std::pair{12, "12"}, std::pair{13, "5 apples"}}) {
    typename T::List list;
    list.Names[EntryIndex(number)] = name;
    const auto before = list.Names;
    ScriptedPrompts prompts;
    // Yes is scripted although no question is expected. If Delete asked after all, the entry would
    // be deleted and the checks below would show it.
    prompts.answers = {Answer::Yes};
    EXPECT_FALSE(list.Delete(number, prompts)) << name;
    ASSERT_EQ(prompts.messages.size(), 1u) << name;
    EXPECT_EQ(prompts.messages[0].text, T::AlreadyDeleted(number));
    EXPECT_EQ(prompts.messages[0].code, MessageCode::Stop);
    EXPECT_EQ(list.Names, before);
    EXPECT_FALSE(T::Changed(list));
  }
}

// The commands on the selected entry do nothing without one, and an entry
// past those shown is no selection either.
TYPED_TEST(ChemicalAndPoseList, CommandsWithoutASelectionWarnAndChangeNothing) {
  using T = TypeParam;
  using List = typename T::List;
  using Command = bool (List::*)(int, UserPrompts&);
  struct Case {
    const char* command;
    Command run;
  };
  const Case commands[] = {
      {"rename", &List::Rename}, {"edit description", &List::EditDescription}, {"delete", &List::Delete}};
  for (const Case& c : commands) {
    // -1 stands for no selection. T::Shown is a valid index into the arrays, so nothing but the
    // command's own range check keeps the hidden entry from being edited.
    for (int number : {-1, T::Shown}) {
      SCOPED_TRACE(std::string(c.command) + " " + std::to_string(number));
      List list;
      list.Names[EntryIndex(T::Shown)] = "hidden";
      const auto names = list.Names;
      const auto descriptions = list.Descriptions;
      ScriptedPrompts prompts;
      prompts.answers = {Answer::Yes};
      prompts.inputs = {"new text"};
      EXPECT_FALSE((list.*c.run)(number, prompts));
      ASSERT_EQ(prompts.messages.size(), 1u);
      EXPECT_EQ(prompts.messages[0].text, "Nothing selected");
      EXPECT_EQ(prompts.messages[0].code, MessageCode::Exclamation);
      EXPECT_TRUE(prompts.inputPrompts.empty());
      EXPECT_EQ(list.Names, names);
      EXPECT_EQ(list.Descriptions, descriptions);
      EXPECT_FALSE(T::Changed(list));
    }
  }
}

// --- Reset ----------------------------------------------------------------------

TYPED_TEST(ChemicalAndPoseList, ResetCopiesTheDefaultsAndReloadsKeepingTheFlag) {
  using T = TypeParam;
  const FullListFile<T> defaults("default");
  for (const bool changed : {false, true}) {
    SCOPED_TRACE(changed ? "changed" : "unchanged");
    ScratchDirectory dir;
    WriteBytes(dir.path() / T::DefaultsName, defaults.bytes());
    // The list in use has the upper-case spelling and other names than the defaults. After the
    // reset only the FileName spelling may remain, so the old file has to go rather than stand
    // beside the copy.
    WriteBytes(dir.path() / UpperCaseFileName<T>(), FullListFile<T>("mine").bytes());
    typename T::List list;
    list.Names[1] = "unsaved";
    T::Changed(list) = changed;
    ScriptedPrompts prompts;
    prompts.answers = {Answer::Yes};
    EXPECT_TRUE(list.Reset(dir.path(), prompts));

    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, std::string("This will delete any changes you have made.\n\r") + T::ResetQuestion);
    EXPECT_EQ(prompts.messages[0].code, MessageCode::Ask);
    EXPECT_EQ(list.Names[1], "default1");
    // The reload after the copy must neither clear the flag nor set it, so both starting values
    // are tried.
    EXPECT_EQ(T::Changed(list), changed);
    const std::vector<std::string> files = Sorted({T::DefaultsName, T::FileName});
    EXPECT_EQ(DirectoryEntries(dir.path()), files);
    EXPECT_EQ(ReadBytes(dir.path() / T::FileName), defaults.bytes());

    // A genome save writes the list again: the defaults stay.
    ASSERT_TRUE(T::Save(list, dir.path(), prompts));
    EXPECT_EQ(DirectoryEntries(dir.path()), files);
    EXPECT_EQ(ReadBytes(dir.path() / T::FileName), defaults.bytes());
  }
}

TYPED_TEST(ChemicalAndPoseList, OnlyYesResets) {
  using T = TypeParam;
  const Bytes mine = FullListFile<T>("mine").bytes();
  // Both files are there, so a reset that went ahead wrongly would succeed and show in the list
  // file. A mere reload would show too, since it would turn "unsaved" into "mine1".
  WriteBytes(this->File(), mine);
  WriteBytes(this->dir.path() / T::DefaultsName, FullListFile<T>("default").bytes());
  for (int answer : {Answer::No, Answer::Cancel}) {
    typename T::List list;
    list.Names[1] = "unsaved";
    ScriptedPrompts prompts;
    prompts.answers = {answer};
    EXPECT_FALSE(list.Reset(this->dir.path(), prompts));
    EXPECT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(list.Names[1], "unsaved");
    EXPECT_EQ(ReadBytes(this->File()), mine);
  }
}

TYPED_TEST(ChemicalAndPoseList, AFailedResetCopyReportsAndKeepsTheOldList) {
  using T = TypeParam;
  const Bytes mine = FullListFile<T>("mine").bytes();
  WriteBytes(this->File(), mine);  // and no defaults to copy
  for (const bool changed : {false, true}) {
    SCOPED_TRACE(changed ? "changed" : "unchanged");
    typename T::List list;
    T::Changed(list) = changed;
    ScriptedPrompts prompts;
    prompts.answers = {Answer::Yes};
    // Reset returns true once the user has agreed, even if the copy fails. The caller cannot tell
    // from the result whether the defaults were put in place; the second message reports that.
    EXPECT_TRUE(list.Reset(this->dir.path(), prompts));

    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[1].text.rfind(std::string(T::ResetError) + "\n\rDescription: Error ID", 0), 0u);
    EXPECT_EQ(prompts.messages[1].code, MessageCode::Stop);
    EXPECT_EQ(ReadBytes(this->File()), mine);
    // The list object was new and had never been loaded, so "mine1" can only come from the old
    // file. The reload therefore takes place after a failed copy too.
    EXPECT_EQ(list.Names[1], "mine1");
    EXPECT_EQ(T::Changed(list), changed);
  }
}

}  // namespace
}  // namespace tessaly
