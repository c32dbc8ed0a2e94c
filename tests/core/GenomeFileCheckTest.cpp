/*
 * Checks which paths may be opened as a genome, by asking GenomeFileCheck::ProblemWith about real
 * files in a scratch directory and comparing its message, where an empty one means the file may be
 * loaded.
 */
#include "genome/GenomeFileCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/ScratchFiles.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// The extension is compared without regard to case and tested before existence: "gen" has no
// extension and does not exist, yet the message is about the file type. The contents play no part.
TEST(GenomeFileCheckTest, OnlyAnExistingGenFileMayBeLoaded) {
  testing::ScratchDirectory scratch;
  const fs::path& dir = scratch.path();
  // Each temporary stream closes at the end of its statement, so the files are on disk before the
  // checks run.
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
    EXPECT_EQ(GenomeFileCheck::ProblemWith(text(c.path)), c.expected) << c.path;
  }
}

TEST(GenomeFileCheckTest, ExtraNamesAreListed) {
  EXPECT_EQ(GenomeFileCheck::OneAtATime({"b.gen", "c.gen"}),
            "Tessaly opens one genome at a time. Not opened:\r\nb.gen\r\nc.gen");
}

}  // namespace
}  // namespace tessaly
