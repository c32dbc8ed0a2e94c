// The game-link commands of tessaly-cli without Kindlewood: their arguments,
// the checks made before the link, and Kindlewood not running (on Linux, a
// Wine prefix that is not there; on Windows, no DDE server).
#include "CliFixture.h"

namespace tessaly::clitest {
namespace {

class CliLinkTest : public CliFixture {
 protected:
  // Nothing creates this folder, so a command given it as its Wine prefix cannot reach a running
  // game.
  std::string NoPrefix() const { return PathText(dir / "no-prefix"); }
};

TEST_F(CliLinkTest, BadArgumentsPrintTheUsage) {
  // Each entry breaks one rule of the command line: a missing, surplus or unknown argument, or a
  // value that is refused. --virgin and --parent exclude each other, so both orders are tried.
  const std::vector<std::vector<std::string>> cases = {
      {"lay-egg"},
      {"lay-egg", "a.gen", "b.gen"},
      {"lay-egg", "a.gen", "--sex", "both"},
      {"lay-egg", "a.gen", "--egg", "6"},
      {"lay-egg", "a.gen", "--egg"},
      {"lay-egg", "a.gen", "--virgin", "--parent", "EVE_"},
      {"lay-egg", "a.gen", "--parent", "EVE_", "--virgin"},
      {"lay-egg", "a.gen", "--sex"},
      {"lay-egg", "a.gen", "--colour", "1"},
      {"remove-selected", "extra"},
      {"macro"},
      {"macro", "a", "b"},
  };
  for (const auto& args : cases) {
    const CliResult r = Run(args);
    EXPECT_EQ(r.status, 2) << args[0] << " " << args.size();
    EXPECT_NE(r.err.find("usage:"), std::string::npos) << args[0];
  }
}

TEST_F(CliLinkTest, TheGenomeIsCheckedBeforeTheLink) {
  const fs::path small = dir / "small.gen";
  WriteBytes(small, GenomeFile(GenusRecord()));
  // The prefix does not exist, so a tool that tried the link first would report that it cannot
  // contact Kindlewood. Getting the gene count message instead proves the order of the checks.
  CliResult r = Run({"lay-egg", PathText(small), "--wine-prefix", NoPrefix()});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "Not enough genes for viable life form, \n20 genes required\n");

  r = Run({"lay-egg", PathText(dir / "missing.gen"), "--wine-prefix", NoPrefix()});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("Can't find file"), std::string::npos) << r.err;
}

TEST_F(CliLinkTest, WithoutKindlewoodEachCommandSaysSo) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"remove-selected"}, std::vector<std::string>{"macro", "dde: getb cnam"}}) {
    std::vector<std::string> all = args;
    // The option goes after the command's own arguments, so the parser must accept it there and
    // not count it as a second macro text.
    all.insert(all.end(), {"--wine-prefix", NoPrefix()});
    const CliResult r = Run(all);
    EXPECT_EQ(r.status, 2) << args[0];
    // Only the start of the message is compared; what follows it may differ.
    EXPECT_EQ(r.err.rfind("Cannot contact Kindlewood application\n", 0), 0u) << r.err;
    EXPECT_EQ(r.out, "") << args[0];
  }
}

}  // namespace
}  // namespace tessaly::clitest
