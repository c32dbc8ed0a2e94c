/*
 * Compares, word for word, the messages GenomePathCheck builds for paths and for surplus names.
 * ProblemWith takes a path as text and answers with an empty string when the file may be loaded,
 * so its tests put real files, folders and links into a scratch directory. OneAtATime is given
 * bare names and needs no files. The links and the name that is not UTF-8 are left out on Windows.
 */
#include "app/GenomePathCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/ScratchFiles.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// A wrong extension outweighs a missing file: dir / "gen" does not exist, yet the answer is that
// it is no genome file. Case does not matter, and folder.gen shows that the right extension alone
// is not enough.
TEST(GenomePathCheckTest, OnlyAnExistingGenFileMayBeLoaded) {
  testing::ScratchDirectory scratch;
  const fs::path& dir = scratch.path();
  std::ofstream(dir / "good.gen") << "gene";
  std::ofstream(dir / "UPPER.GEN") << "gene";
  std::ofstream(dir / "notes.gno") << "x";
  fs::create_directories(dir / "folder.gen");

  struct Case {
    fs::path path;
    std::string expected;  // empty: may be loaded
  };
  const auto text = [](const fs::path& p) { return PathText(p); };
  const Case cases[] = {
      {dir / "good.gen", ""},
      {dir / "UPPER.GEN", ""},
      {dir / "notes.gno", "'" + text(dir / "notes.gno") + "' is not a genome file. Tessaly opens genome files (*.gen)."},
      {dir / "gen", "'" + text(dir / "gen") + "' is not a genome file. Tessaly opens genome files (*.gen)."},
      {dir / "missing.gen", "Cannot open '" + text(dir / "missing.gen") + "': the file does not exist."},
      {dir / "folder.gen", "Cannot open '" + text(dir / "folder.gen") + "': it is not a file."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GenomePathCheck::ProblemWith(text(c.path)), c.expected) << c.path;
  }
}

#ifndef _WIN32
TEST(GenomePathCheckTest, AFileThatCannotBeReachedGetsTheRealReason) {
  testing::ScratchDirectory scratch;
  const fs::path& dir = scratch.path();
  // A link to itself, and after it two links that point at each other. None of them ever reaches a
  // file, so the system's own reason is expected instead of "does not exist".
  fs::create_symlink("loop.gen", dir / "loop.gen");
  fs::create_symlink("b.gen", dir / "a.gen");
  fs::create_symlink("a.gen", dir / "b.gen");
  // A name that was not UTF-8 ("G\xFF.gen" on disk) as it arrives once read
  // as UTF-8 (a command-line argument, a drop): the byte became U+FFFD.
  std::ofstream(dir / "G\xFF.gen") << "gene";
  // EF BF BD is U+FFFD in UTF-8. No file of this name is on the disk, so a plain lookup could only
  // say that it does not exist.
  const std::string lostName = PathText(dir) + "/G\xEF\xBF\xBD.gen";

  struct Case {
    std::string path;
    std::string expected;
  };
  const Case cases[] = {
      {PathText(dir / "loop.gen"), "Cannot open '" + PathText(dir / "loop.gen") + "': Too many levels of symbolic links."},
      {PathText(dir / "a.gen"), "Cannot open '" + PathText(dir / "a.gen") + "': Too many levels of symbolic links."},
      {lostName, "Cannot open '" + lostName +
                     "': the file name holds bytes that are not UTF-8, and they were lost on the way to Tessaly. "
                     "Rename the file and open it again."},
      // The file's real name opens.
      {PathText(dir / "G\xFF.gen"), ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GenomePathCheck::ProblemWith(c.path), c.expected) << c.path;
  }
}
#endif

TEST(GenomePathCheckTest, ExtraNamesAreListed) {
  EXPECT_EQ(GenomePathCheck::OneAtATime({"b.gen", "c.gen"}),
            "Tessaly opens one genome at a time. Not opened:\r\nb.gen\r\nc.gen");
}

// Six names are still listed in full; with seven the first five are followed by a count of the
// rest, 7 - 5 = 2, and likewise 1999 - 5 = 1994.
TEST(GenomePathCheckTest, ManyExtraNamesAreCounted) {
  const auto names = [](int count) {
    std::vector<std::string> list;
    for (int i = 1; i <= count; ++i) list.push_back(std::to_string(i) + ".gen");
    return list;
  };
  const std::string lead = "Tessaly opens one genome at a time. Not opened:";
  const std::string five = "\r\n1.gen\r\n2.gen\r\n3.gen\r\n4.gen\r\n5.gen";
  // One more is named rather than counted.
  EXPECT_EQ(GenomePathCheck::OneAtATime(names(6)), lead + five + "\r\n6.gen");
  EXPECT_EQ(GenomePathCheck::OneAtATime(names(7)), lead + five + "\r\nand 2 more.");
  // A file manager's "open with" on a whole folder: the box stays a few lines high.
  EXPECT_EQ(GenomePathCheck::OneAtATime(names(1999)), lead + five + "\r\nand 1994 more.");
}

}  // namespace
}  // namespace tessaly
