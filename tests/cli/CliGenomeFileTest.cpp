// tessaly-cli new and roundtrip: what is written, what is reported, and the
// exit status.
#include <algorithm>
#include <optional>

#include "CliFixture.h"
#include "genome/Genome.h"

namespace tessaly::clitest {
namespace {

using NewCommandTest = CliFixture;
using RoundtripTest = CliFixture;
using ArgumentsTest = CliFixture;

TEST_F(NewCommandTest, WritesTheGenusRecordAndGendPaddedWithZeros) {
  const CliResult r = Run({"new", Path("new.gen")});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  // The record is spelled out byte by byte, so the expected file doesn't rest on the defaults of
  // GenusRecord: marker, six header bytes, genus 0 and the two monikers, 19 bytes in all.
  const ByteVector expected = GenomeFile(Cat({B("gene"), {2, 1, 1, 0, 0, 0}, {0}, B("EVE_ADAM")}));
  EXPECT_EQ(ReadBytes(dir / "new.gen"), expected);
}

TEST_F(NewCommandTest, UnwritableDirectoryReportsAndFails) {
  const CliResult r = Run({"new", Path("no-such-dir/new.gen")});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "Error opening file:\n" + Path("no-such-dir/new.gen") +
                       "\nDescription: Error ID 2 (No such file or directory)\n");
  // The tool must not create the missing folder on its own.
  EXPECT_FALSE(fs::exists(dir / "no-such-dir"));
}

// Names outside ASCII (and outside any ANSI code page) reach the file system
// unchanged, in the output name and in the folders of the input.
TEST_F(ArgumentsTest, NonAsciiPathsAreUsedAsGiven) {
  const ByteVector expected = GenomeFile(GenusRecord());
  const std::string names[] = {
      "\xCE\xA9mega.gen",                                        // Greek capital omega
      "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E.gen",                // Japanese
      "K\xC3\xBChe/\xE3\x83\x87\xE3\x83\xBC\xE3\x82\xBF/out.gen",  // inside non-ASCII folders
  };
  for (const std::string& name : names) {
    // For the names without a folder the parent is the test directory itself, which exists, and
    // the call then does nothing.
    fs::create_directories(PathFromText(Path(name)).parent_path());
    CliResult r = Run({"new", Path(name)});
    EXPECT_EQ(r.status, 0) << name << ": " << r.err;
    EXPECT_EQ(ReadBytes(PathFromText(Path(name))), expected) << name;

    // The file just written is the input here, so the same name is tried for writing and for
    // reading, and with a suffix for writing once more.
    r = Run({"roundtrip", Path(name), Path(name + ".copy")});
    EXPECT_EQ(r.status, 0) << name << ": " << r.err;
    EXPECT_EQ(ReadBytes(PathFromText(Path(name + ".copy"))), expected) << name;
  }
  // Nothing else appeared: no name with the letters replaced.
  std::vector<std::string> top;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) top.push_back(PathText(entry.path().filename()));
  // A directory is listed in no fixed order. std::string compares bytes as unsigned, so the names
  // that start with CE and E6 sort after the ASCII ones. The listing doesn't go into folders, so
  // out.gen and its copy don't appear.
  std::sort(top.begin(), top.end());
  EXPECT_EQ(top, (std::vector<std::string>{"K\xC3\xBChe", "home", "stderr.txt", "stdout.txt", "\xCE\xA9mega.gen",
                                           "\xCE\xA9mega.gen.copy", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E.gen",
                                           "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E.gen.copy"}));
}

TEST_F(RoundtripTest, SampleGenomeIsWrittenBackByteForByte) {
  const std::string sample = std::string(TESSALY_SAMPLES_DIR) + "/sample-creature.gen";
  const CliResult r = Run({"roundtrip", sample, Path("out.gen")});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  const ByteVector original = ReadBytes(sample);
  // The fixed size makes sure that the comparison covers a full image, including what follows the
  // end marker.
  ASSERT_EQ(original.size(), 20001u);
  EXPECT_EQ(ReadBytes(dir / "out.gen"), original);
}

// With its 10 bytes of marker and header and 256 of payload, a record takes 266 bytes, which the
// sizes below rely on.
ByteVector HalfLivesRecord() { return Record(1, 3, 0, 0, 0, 0, ByteVector(256, 0)); }

// 75 half-lives genes and a genus gene, then a half-lives gene that the
// 20001-byte image cuts off.
ByteVector GenomeCutInsideGene76() {
  ByteVector file;
  // 75 records of 266 bytes make 19950, and the genus record of 19 brings that to 19969. Of the
  // last record 32 bytes remain before 20001: its 10 leading bytes and 22 of the payload.
  for (int i = 0; i < 75; ++i) file = Cat({file, HalfLivesRecord()});
  file = Cat({file, GenusRecord(), HalfLivesRecord()});
  file.resize(20001);
  return file;
}

// The output expected for the cut genome: the 76 whole genes followed by a proper end, with
// nothing of the broken one.
ByteVector GenesBeforeTheCut() {
  ByteVector records;
  for (int i = 0; i < 75; ++i) records = Cat({records, HalfLivesRecord()});
  return GenomeFile(Cat({records, GenusRecord()}));
}

ByteVector GenusRecords(int count) {
  ByteVector records;
  // The ID is one byte, so it starts again at 0 after 255. Repeated IDs are no obstacle to
  // loading.
  for (int i = 0; i < count; ++i) records = Cat({records, GenusRecord(i % 256)});
  return records;
}

TEST_F(RoundtripTest, LoadOutcomesGiveTheirStatusMessagesAndOutput) {
  struct Case {
    const char* name;
    std::optional<ByteVector> input;  // nullopt: IN does not exist
    int status;
    std::string err;                  // "IN" stands for IN's path
    std::optional<ByteVector> out;    // nullopt: OUT keeps its previous content
  };
  const std::string noSave = "No genome to save!\n";
  // Four real zero bytes, built by count because a zero inside a literal would end the text. They
  // are what the tool reads as a marker past the end of a short file.
  const std::string zeroMarker = "Invalid Genome. Expected 'gene', found '" + std::string(4, '\0') + "'\n";
  // Once a gene has been read, OUT is written with the genes before the stop, even at status 1.
  // With no gene at all, or at status 2, OUT stays as it was. The second case changes three bytes
  // but reports 2 corrections, as masking the mutability isn't counted. In the cut image slots 0
  // to 75 are filled, so the broken gene is number 76. A file of 20002 bytes is one longer than
  // the sample, which loads.
  const Case cases[] = {
      {"clean genus-only genome", GenomeFile(GenusRecord()), 0, "", GenomeFile(GenusRecord())},
      {"type 5 folds to 2, switch-on 9 to 2, mutability 255 masked to 31",
       GenomeFile(Record(5, 1, 1, 0, 9, 255, Cat({{0}, B("EVE_ADAM")}))), 0,
       " 2 genetic error(s) were corrected automatically\n",
       GenomeFile(Record(2, 1, 1, 0, 2, 31, Cat({{0}, B("EVE_ADAM")})))},
      {"short file without gend reads zeros as a bad marker", GenusRecord(), 1,
       zeroMarker, GenomeFile(GenusRecord())},
      {"bad marker after one gene", Cat({GenusRecord(), B("junk")}), 1,
       "Invalid Genome. Expected 'gene', found 'junk'\n", GenomeFile(GenusRecord())},
      {"unknown kind as first gene writes nothing", GenomeFile(Record(1, 9, 0, 0, 0, 0, {})), 1,
       "Error: trying to create a gene of type 1 and subtype 9 when no such type or subtype is known to me!\n" +
           noSave,
       std::nullopt},
      {"empty file", ByteVector{}, 1,
       zeroMarker + noSave, std::nullopt},
      {"image ends inside a gene", GenomeCutInsideGene76(), 1, GenomeText::EndsInsideGene(76) + "\n",
       GenesBeforeTheCut()},
      {"more genes than slots", GenomeFile(GenusRecords(Genome::SlotCount + 1)), 1,
       GenomeText::TooManyGenes() + "\n", GenomeFile(GenusRecords(Genome::SlotCount))},
      {"file of 20002 bytes", ByteVector(20002, 0), 2,
       "File exceeds maximum length for genome ( 20000 bytes)\nOperation aborted\n", std::nullopt},
      {"missing file", std::nullopt, 2, "Can't find file 'IN'\n", std::nullopt},
  };
  const ByteVector previous = B("previous content");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string in = Path("in.gen");
    // Removes the input of the round before, which would otherwise stand in for the missing file.
    // In the first round there is nothing to remove, and that is no error.
    fs::remove(in);
    if (c.input) WriteBytes(in, *c.input);
    // Written anew in each round, so that an untouched OUT can be told from one that an earlier
    // case wrote.
    WriteBytes(dir / "out.gen", previous);

    const CliResult r = Run({"roundtrip", in, Path("out.gen")});
    EXPECT_EQ(r.status, c.status);
    std::string err = c.err;
    // Finds the name together with its quotes, then skips the opening quote and replaces just the
    // two letters. Messages without 'IN' stay as they are.
    if (const auto at = err.find("'IN'"); at != std::string::npos) err.replace(at + 1, 2, in);
    EXPECT_EQ(r.err, err);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(ReadBytes(dir / "out.gen"), c.out ? *c.out : previous);
  }
}

TEST_F(ArgumentsTest, BadArgumentsPrintTheUsageAndFail) {
  // The list file exists, so the names cases fail because of their arguments and not because of a
  // missing file.
  WriteBytes(dir / "list", {});
  // Besides missing and surplus arguments, the cases hold an option given twice and counts that
  // aren't positive whole numbers. "3x" must be refused, not read as 3.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"frobnicate"},
      {"new"},
      {"new", Path("a.gen"), Path("b.gen")},
      {"roundtrip", Path("a.gen")},
      {"dump"},
      {"dump", "--json"},
      {"dump", Path("a.gen"), Path("b.gen")},
      {"captions"},
      {"names", Path("list")},
      {"names", Path("list"), "--entries"},
      {"names", Path("list"), "--entries", "0"},
      {"names", Path("list"), "--entries", "-3"},
      {"names", Path("list"), "--entries", "3x"},
      {"names", Path("list"), "--entries", "3", "extra"},
      {"names", Path("list"), "--entries", "3", "--entries", "3"},
      {"dump", "--json", "--json", Path("a.gen")},
      {"dump", "--bogus", Path("a.gen")},
      {"check", "--json", "--json", Path("a.gen")},
      {"diff", "--json", Path("a.gen")},
  };
  for (const auto& args : cases) {
    std::string joined;
    for (const auto& a : args) joined += a + " ";
    SCOPED_TRACE(joined);
    const CliResult r = Run(args);
    EXPECT_EQ(r.status, 2);
    // The text must start with the lower-case "usage:" and go to stderr. Help that was asked for
    // starts with "Usage:" and goes to stdout.
    EXPECT_EQ(r.err.rfind("usage:", 0), 0u) << r.err;
    EXPECT_EQ(r.out, "");
  }
  // Several cases name a.gen as a file, one of them for the new command. A refused call must not
  // have created it.
  EXPECT_FALSE(fs::exists(dir / "a.gen"));
}

TEST_F(ArgumentsTest, AFileNamedLikeAnOptionFollowsTheEndOfTheOptions) {
  // The tool runs inside the test directory, because only a relative name can begin with a dash;
  // Path would put the folder in front. The "--" makes the tool take what follows as a file name.
  const CliResult r = RunWith({TESSALY_CLI_PATH, {}, dir}, {"new", "--", "-a.gen"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(fs::exists(dir / "-a.gen"));
}

TEST_F(ArgumentsTest, HelpNamesEveryArgumentOnStandardOutput) {
  struct Case {
    std::vector<std::string> args;
    std::string usage;
    std::vector<std::string> named;
  };
  // An empty last list means that only the usage line is checked. Help also wins over missing
  // required arguments, as in "new --help".
  const Case cases[] = {
      {{"--help"}, "Usage: tessaly-cli [OPTIONS] SUBCOMMAND",
       {"new", "roundtrip", "dump", "captions", "names", "diff", "check", "lay-egg", "remove-selected", "macro",
        "exit status:"}},
      {{"-h"}, "Usage: tessaly-cli [OPTIONS] SUBCOMMAND", {"lay-egg"}},
      {{"new", "--help"}, "Usage: tessaly-cli new [OPTIONS] OUT.gen", {}},
      {{"roundtrip", "--help"}, "Usage: tessaly-cli roundtrip [OPTIONS] IN.gen OUT.gen", {"Exit 0"}},
      {{"dump", "--help"}, "Usage: tessaly-cli dump [OPTIONS] IN.gen", {"--json", "posename.txt"}},
      {{"captions", "--help"}, "Usage: tessaly-cli captions [OPTIONS] FILE.gno", {}},
      {{"names", "--help"}, "Usage: tessaly-cli names [OPTIONS] FILE", {"--entries N"}},
      {{"diff", "--help"}, "Usage: tessaly-cli diff [OPTIONS] A.gen B.gen", {"--json", "Exit 0"}},
      {{"check", "--help"}, "Usage: tessaly-cli check [OPTIONS] FILE.gen", {"--json", "Exit 0"}},
      {{"lay-egg", "--help"}, "Usage: tessaly-cli lay-egg [OPTIONS] GENOME.gen",
       {"--sex either|male|female", "--egg 0..5", "--virgin", "--parent MONIKER", "--wine-prefix DIR"}},
      {{"remove-selected", "-h"}, "Usage: tessaly-cli remove-selected [OPTIONS]", {"--wine-prefix DIR"}},
      {{"macro", "--help"}, "Usage: tessaly-cli macro [OPTIONS] TEXT", {"--wine-prefix DIR"}},
      // Asked for among other arguments, help is all that happens.
      {{"new", Path("a.gen"), "--help"}, "Usage: tessaly-cli new [OPTIONS] OUT.gen", {}},
      {{"lay-egg", Path("a.gen"), "--sex", "male", "--help"}, "Usage: tessaly-cli lay-egg [OPTIONS] GENOME.gen", {}},
      // Even when another argument is wrong.
      {{"lay-egg", Path("a.gen"), "--egg", "9", "--help"}, "Usage: tessaly-cli lay-egg [OPTIONS] GENOME.gen", {}},
      {{"lay-egg", "-h", "--sex", "bogus"}, "Usage: tessaly-cli lay-egg [OPTIONS] GENOME.gen", {}},
      {{"names", Path("list"), "--entries", "0", "--help"}, "Usage: tessaly-cli names [OPTIONS] FILE", {}},
      {{"dump", "--json", "--json", "-h", Path("a.gen")}, "Usage: tessaly-cli dump [OPTIONS] IN.gen", {}},
  };
  for (const Case& c : cases) {
    std::string joined;
    for (const auto& a : c.args) joined += a + " ";
    SCOPED_TRACE(joined);
    const CliResult r = Run(c.args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    // The added LF makes the usage text reach the end of its line, so a further argument printed
    // after it would fail the check.
    EXPECT_NE(r.out.find(c.usage + "\n"), std::string::npos) << r.out;
    for (const std::string& name : c.named) EXPECT_NE(r.out.find(name), std::string::npos) << name;
  }
  // One case asks new for a.gen together with --help, and the file must not be written.
  EXPECT_FALSE(fs::exists(dir / "a.gen"));
}

}  // namespace
}  // namespace tessaly::clitest
