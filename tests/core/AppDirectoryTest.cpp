// The program directory: TESSALY_HOME, else the executable's directory when it
// holds the defaults, else the per-user data directory seeded from the
// installed files.
#include <gtest/gtest.h>

#include <string>

#include "app/AppDirectory.h"
#include "app/FileIO.h"
#include "support/ScratchFiles.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::ScratchDirectory;

void WriteText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  testing::WriteBytes(path, Bytes(text.begin(), text.end()));
}

std::string ReadText(const fs::path& path) {
  const Bytes bytes = ReadBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

TEST(LocateAppDirectory, ChoosesByTheFirstRuleThatHolds) {
  enum class Want { Home, Executable, User };
  // One row for each situation; the inputs and the expected directory are both built from it in a
  // fresh scratch directory, so no row sees another's files.
  struct Case {
    const char* name;
    bool homeSet;
    const char* defaultsInExecutableDirectory;  // nullptr: none
    bool userDirectoryKnown;
    Want want;
  };
  const Case cases[] = {
      {"TESSALY_HOME first, even beside the defaults", true, "chemicals.def", true, Want::Home},
      {"empty TESSALY_HOME counts as unset", false, "chemicals.def", true, Want::Executable},
      {"defaults of another case", false, "Chemicals.DEF", true, Want::Executable},
      {"no defaults: the per-user directory", false, nullptr, true, Want::User},
      {"no defaults and no per-user directory", false, nullptr, false, Want::Executable},
  };
  for (const Case& c : cases) {
    ScratchDirectory dir;
    const fs::path executable = dir.path() / "bin";
    fs::create_directories(executable);
    // The content does not matter here; the rows vary only the presence of the file and the case
    // of its name.
    if (c.defaultsInExecutableDirectory != nullptr) WriteText(executable / c.defaultsInExecutableDirectory, "x");
    AppDirectoryInputs inputs;
    // The home directory is named but not created, and is expected back all the same.
    if (c.homeSet) inputs.home = dir.path() / "home";
    inputs.executableDirectory = executable;
    // Not created either, nor are its parents, so the check at the end of the loop shows that
    // LocateAppDirectory made the whole path.
    if (c.userDirectoryKnown) inputs.userDataDirectory = dir.path() / "data" / "Tessaly" / "Tessaly";

    const fs::path expected = c.want == Want::Home         ? dir.path() / "home"
                              : c.want == Want::Executable ? executable
                                                           : inputs.userDataDirectory;
    EXPECT_EQ(LocateAppDirectory(inputs), expected) << c.name;
    if (c.want == Want::User) {
      EXPECT_TRUE(fs::is_directory(expected)) << c.name;
    }
  }
}

TEST(LocateAppDirectory, SeedsThePerUserDirectoryWithoutOverwriting) {
  ScratchDirectory dir;
  const fs::path executable = dir.path() / "prefix" / "bin";
  // The inputs below name only the executable's directory, so share/tessaly has to be found from
  // prefix/bin. No defaults lie in bin itself, or the executable's directory would be chosen
  // before the per-user one.
  const fs::path installed = dir.path() / "prefix" / "share" / "tessaly";
  fs::create_directories(executable);
  WriteText(installed / "chemicals.def", "default chemicals");
  WriteText(installed / "chemicals.txt", "default working list");
  WriteText(installed / "posename.txt", "default poses");
  WriteText(installed / "help" / "index.html", "<p>help</p>");
  const fs::path user = dir.path() / "data" / "Tessaly" / "Tessaly";
  // The case differs from the installed chemicals.txt on purpose. On a case-sensitive file system
  // a check for the exact name would miss this file and put a second list beside it.
  WriteText(user / "Chemicals.TXT", "the user's own list");
  WriteText(user / "posename.txt", "the user's poses");
  // The empty first field leaves the home directory unset, so that rule does not apply.
  const AppDirectoryInputs inputs{{}, executable, user};

  EXPECT_EQ(LocateAppDirectory(inputs), user);
  EXPECT_EQ(ReadText(user / "chemicals.def"), "default chemicals");
  EXPECT_EQ(ReadText(user / "help" / "index.html"), "<p>help</p>");
  EXPECT_EQ(ReadText(FindIgnoringCase(user, "chemicals.txt")), "the user's own list");
  // The name on disk is checked as well as the text: the user's spelling must stay.
  EXPECT_EQ(PathText(FindIgnoringCase(user, "chemicals.txt").filename()), "Chemicals.TXT");
  EXPECT_EQ(ReadText(user / "posename.txt"), "the user's poses");

  // A default that went missing comes back at the next start.
  fs::remove(user / "chemicals.def");
  // The second call meets a directory that already exists, so seeding must look at each file and
  // not only at whether the directory is new.
  EXPECT_EQ(LocateAppDirectory(inputs), user);
  EXPECT_EQ(ReadText(user / "chemicals.def"), "default chemicals");
}

TEST(LocateAppDirectory, PerUserDirectoryThatCannotBeMadeFallsBackToTheExecutables) {
  ScratchDirectory dir;
  const fs::path executable = dir.path() / "bin";
  fs::create_directories(executable);
  // A regular file stands where a parent directory is needed. Creating the directory then fails
  // whatever rights the test runs with, which a permission change would not ensure for an
  // administrator.
  WriteText(dir.path() / "a file", "x");
  const AppDirectoryInputs inputs{{}, executable, dir.path() / "a file" / "Tessaly"};
  EXPECT_EQ(LocateAppDirectory(inputs), executable);
}

}  // namespace
}  // namespace tessaly
