// Paths and their texts: names outside ASCII survive the round trip through a
// path and the file system, and names are matched without regard to case
// with the spelling on disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/FileIO.h"
#include "support/ScratchFiles.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::ScratchDirectory;
using testing::WriteBytes;

// Directory iteration has no fixed order, so the names are sorted before they are compared with a
// written-out list.
std::vector<std::string> EntryTexts(const fs::path& directory) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
    names.push_back(PathText(entry.path().filename()));
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(PathText, NamesSurviveTheRoundTripThroughAPathAndTheFileSystem) {
  // The escapes give the UTF-8 bytes directly, so the names do not depend on the encoding of the
  // source file. A hex escape swallows every hex digit after it, so a letter from a to f must not
  // follow one directly.
  const std::string names[] = {
      "plain.gen",
      "\xCE\xA9mega.gen",                                  // Greek capital omega
      "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E.gno",          // Japanese
      "Glyc\xC3\xA9gen and spaces.txt",                    // Latin-1 letter
  };
  for (const std::string& name : names) {
    // A new directory for each name, so the listing below can expect exactly one entry.
    ScratchDirectory dir;
    EXPECT_EQ(PathText(PathFromText(name)), name);
    const fs::path path = dir.path() / PathFromText(name);
    EXPECT_EQ(PathText(path.filename()), name);
    WriteBytes(path, {1, 2, 3});
    EXPECT_EQ(EntryTexts(dir.path()), std::vector<std::string>{name}) << name;
    // Here the whole path, directory included, goes to text and back and must still open the same
    // file.
    EXPECT_EQ(ReadWholeFile(PathFromText(PathText(path)), 10).bytes, (Bytes{1, 2, 3})) << name;
  }
}

TEST(PathText, ADirectoryWithANonAsciiNameHoldsFiles) {
  ScratchDirectory dir;
  const std::string folder = PathText(dir.path()) + "/K\xC3\xBChe \xE6\x97\xA5";
  fs::create_directories(PathFromText(folder));
  const fs::path file = PathFromText(folder + "/g.gen");
  ASSERT_FALSE(WriteFileAtomically(file, {7}));
  EXPECT_EQ(ReadWholeFile(file, 10).bytes, Bytes{7});
  // A folder name stored in another encoding would come back as a different text.
  EXPECT_EQ(EntryTexts(dir.path()), std::vector<std::string>{"K\xC3\xBChe \xE6\x97\xA5"});
}

TEST(FindIgnoringCase, GivesTheSpellingOnDisk) {
  struct Case {
    const char* name;
    std::vector<std::string> onDisk;
    std::string asked;
    std::string found;  // the file name returned
  };
  // Only ASCII letters are matched across case. In the non-ASCII row the bytes C3 A9 are the same
  // on both sides.
  const Case cases[] = {
      {"same spelling", {"chemicals.txt"}, "chemicals.txt", "chemicals.txt"},
      {"other case on disk", {"Chemicals.TXT"}, "chemicals.txt", "Chemicals.TXT"},
      {"asked in capitals", {"posename.def"}, "POSENAME.DEF", "posename.def"},
      {"non-ASCII name, other ASCII case", {"Glyc\xC3\xA9gen.txt"}, "GLYC\xC3\xA9GEN.TXT", "Glyc\xC3\xA9gen.txt"},
      {"nothing there: the asked spelling", {"other.txt"}, "Chemicals.txt", "Chemicals.txt"},
      {"empty directory", {}, "scriptnames.txt", "scriptnames.txt"},
  };
  for (const Case& c : cases) {
    ScratchDirectory dir;
    // Empty files will do, since only their names are looked at.
    for (const std::string& file : c.onDisk) WriteBytes(dir.path() / PathFromText(file), {});
    const fs::path found = FindIgnoringCase(dir.path(), c.asked);
    EXPECT_EQ(PathText(found.filename()), c.found) << c.name;
    EXPECT_EQ(found.parent_path(), dir.path()) << c.name;
  }
}

TEST(FindIgnoringCase, MissingDirectoryGivesTheAskedPath) {
  ScratchDirectory dir;
  // A directory that cannot be listed must not throw; it counts as holding no match.
  EXPECT_EQ(FindIgnoringCase(dir.path() / "absent", "chemicals.txt"), dir.path() / "absent" / "chemicals.txt");
}

}  // namespace
}  // namespace tessaly
