// tessaly-cli against special files, failing output, wrong program folders
// and memory limits: a clear message and exit status 2, never a hang, an
// abort, or success for a failure.
#ifndef _WIN32

#include <sys/stat.h>
#include <unistd.h>

#include "CliFixture.h"

namespace tessaly::clitest {
namespace {

// The exit status `timeout` gives a command that did not end in time.
constexpr int TimedOut = 124;

// Fixture for runs that need shell limits or a redirected output. Files are made in dir, the
// command runs through a shell, and the exit status and captured text come back in a CliResult.
class HostileInputTest : public CliFixture {
 protected:
  // Runs the tool under `timeout`, after the shell commands in `prefix`
  // (limits), with standard output sent to `output` (a file of dir when
  // empty).
  CliResult RunLimited(const std::vector<std::string>& args, const std::string& prefix = "",
                       const std::string& output = "") {
    const fs::path out = dir / "stdout.txt";
    const fs::path err = dir / "stderr.txt";
    // The prefix comes first and must end its own command, as "ulimit -f 8;" does, so that the
    // shell takes the limit and timeout and the tool inherit it. A tool still running after 20
    // seconds is ended by timeout and gives 124, which no test here accepts, so a hang fails
    // instead of blocking the suite.
    std::string command = prefix + " TESSALY_HOME=" + Quote(home.string()) + " timeout 20 " + Quote(TESSALY_CLI_PATH);
    for (const std::string& a : args) command += " " + Quote(a);
    command += " >" + Quote(output.empty() ? out.string() : output) + " 2>" + Quote(err.string());
    // The whole command line is quoted once more: the outer shell passes it on as one word and the
    // inner sh undoes the quoting of each argument. Quote therefore has to cope with text that
    // already holds quotes.
    const std::string shell = "sh -c " + Quote(command);
    const int raw = std::system(shell.c_str());
    CliResult result;
    // A shell that did not exit normally gives -1, a status that no test expects.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    // With an output of the caller's own, result.out stays empty. It must not be read back here,
    // since /dev/full yields zeros without end.
    if (output.empty()) {
      const ByteVector o = ReadBytes(out);
      result.out.assign(o.begin(), o.end());
    }
    const ByteVector e = ReadBytes(err);
    result.err.assign(e.begin(), e.end());
    return result;
  }

  // ASSERT_EQ needs a function returning void, and its failure leaves only this helper: the
  // calling test runs on, already marked as failed.
  void MakePipe(const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path; }

  // With a start position of 0, rfind can match only at the beginning, so the rest of the text is
  // not searched.
  static bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }
};

// Opening a pipe for reading blocks until a writer comes, and none does here. The tool has to look
// at the file type before a blocking open, or timeout ends it and the status is not 2.
TEST_F(HostileInputTest, ANamedPipeAsInputIsRefusedAtOnce) {
  MakePipe(dir / "pipe.gen");
  MakePipe(dir / "pipe.gno");
  MakePipe(dir / "pipe.txt");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"dump", Path("pipe.gen")}, "Error reading genome file '" + Path("pipe.gen") + "'"},
      {{"dump", "--json", Path("pipe.gen")}, "Error reading genome file '" + Path("pipe.gen") + "'"},
      {{"roundtrip", Path("pipe.gen"), Path("out.gen")}, "Error reading genome file '" + Path("pipe.gen") + "'"},
      {{"captions", Path("pipe.gno")}, "Error reading caption file '" + Path("pipe.gno") + "'"},
      {{"names", Path("pipe.txt"), "--entries", "257"}, "Error reading name list '" + Path("pipe.txt") + "'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    const CliResult r = RunLimited(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, c.message + "\nDescription: Error ID 22 (Not a regular file (a named pipe))\n");
    EXPECT_EQ(r.out, "");
  }
  // The roundtrip case names out.gen as its target; a refused input must not leave a file there.
  EXPECT_FALSE(fs::exists(dir / "out.gen"));
}

TEST_F(HostileInputTest, ANamedPipeBesideTheGenomeIsReportedAndTheGenesListed) {
  WriteBytes(dir / "g.gen", GenomeFile(GenusRecord()));
  MakePipe(dir / "g.gno");
  // RunLimited passes home as TESSALY_HOME, so this pipe takes the place of the tool's chemical
  // list. Like the caption file it is optional: both are reported, captions first, and the status
  // stays 0.
  MakePipe(home / "chemicals.txt");
  const CliResult r = RunLimited({"dump", Path("g.gen")});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "000\t 0\tEmbryo\t-\t<no caption>\tCreature: Genus\n");
  const std::string pipe = "\nDescription: Error ID 22 (Not a regular file (a named pipe))\n";
  EXPECT_EQ(r.err, "Error reading caption file '" + Path("g.gno") + "'" + pipe + "Error reading chemical list" + pipe);
}

TEST_F(HostileInputTest, SpecialFilesAndLinksAsTheSavedGenome) {
  WriteBytes(dir / "in.gen", GenomeFile(GenusRecord()));
  MakePipe(dir / "pipe.gen");
  fs::create_directory(dir / "store");
  // These three bytes play the older save. The comparison at the end fails if they survive, or if
  // the tool writes anywhere but the link's target.
  WriteBytes(dir / "store" / "real.gen", {1, 2, 3});
  // A relative link target is resolved from the folder that holds the link, so this one leads to
  // store/real.gen under dir.
  fs::create_symlink(fs::path("store") / "real.gen", dir / "link.gen");

  // A pipe is refused and stays a pipe.
  CliResult r = RunLimited({"roundtrip", Path("in.gen"), Path("pipe.gen")});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "Error opening file:\n" + Path("pipe.gen") +
                       "\nDescription: Error ID 22 (Not a regular file (a named pipe))\n");
  EXPECT_TRUE(fs::is_fifo(dir / "pipe.gen"));

  // A link is written through and stays a link.
  r = RunLimited({"roundtrip", Path("in.gen"), Path("link.gen")});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(fs::is_symlink(dir / "link.gen"));
  EXPECT_EQ(ReadBytes(dir / "store" / "real.gen"), ReadBytes(dir / "in.gen"));
}

TEST_F(HostileInputTest, OutputThatCannotBeWrittenIsAFailure) {
  WriteBytes(dir / "sample.gen", ReadBytes(fs::path(TESSALY_SAMPLES_DIR) / "sample-creature.gen"));
  WriteBytes(dir / "c.gno", CaptionFileBytes(1, {{2, 1, 1, "caption", ""}}));
  WriteBytes(dir / "n.txt", NameListBytes({"a", "b"}, {"c", "d"}));
  struct Case {
    std::vector<std::string> args;
    std::string prefix;
    std::string output;
  };
  // This Linux device opens normally but fails each write as a full disk would. Short output can
  // sit in a buffer until the final flush, so the tool must check that flush too; the help text is
  // such a case.
  const std::string full = "/dev/full";
  // An 8 KiB file limit: the sample's JSON (tens of kilobytes) does not fit.
  const std::string smallDisk = "ulimit -f 8;";
  const Case cases[] = {
      {{"dump", "--json", Path("sample.gen")}, "", full},
      {{"dump", Path("sample.gen")}, "", full},
      {{"captions", Path("c.gno")}, "", full},
      {{"names", Path("n.txt"), "--entries", "2"}, "", full},
      {{"dump", "--help"}, "", full},
      {{"dump", "--json", Path("sample.gen")}, smallDisk, Path("out.json")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefix + c.args[0] + " > " + c.output);
    const CliResult r = RunLimited(c.args, c.prefix, c.output);
    // A write past the file limit raises SIGXFSZ, which ends a process by default. Status 2 in the
    // last case therefore needs a tool that does not die from the signal and sees the failed
    // write.
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(StartsWith(r.err, "Error writing the output\nDescription: Error ID")) << r.err;
  }
}

TEST_F(HostileInputTest, AHugeNameListReadsOnlyWhatItsEntriesNeed) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "a memory limit cannot be set under AddressSanitizer, which reserves terabytes of address space";
#else
  // Six gigabytes of zeros take no disk space: 65536 empty names and
  // descriptions, then nothing that matters. Reading the file whole would
  // need far more memory than the limit allows.
  const fs::path sparse = dir / "sparse.txt";
  WriteBytes(sparse, {});
  // The suffix makes the shift 64 bits wide; 6 << 30 is 6442450944, too large for a 32-bit int.
  fs::resize_file(sparse, 6ull << 30);
  // ulimit -v counts in KiB, so the tool gets about 410 MB of address space for a file of over 6
  // GB.
  const CliResult r = RunLimited({"names", sparse.string(), "--entries", "65536"}, "ulimit -v 400000;");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // Indexes start at 0, so 65535 is the last of the 65536 entries: the list was read to its end.
  EXPECT_NE(r.out.find("{\"index\":65535,\"first\":\"\",\"second\":\"\",\"free\":false}"), std::string::npos);
#endif
}

TEST_F(HostileInputTest, RunningOutOfMemoryIsAMessage) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "a memory limit cannot be set under AddressSanitizer, which reserves terabytes of address space";
#else
  // 1500 names of 65535 bytes each: about 100 MB, under a 64 MB limit.
  ByteVector file;
  const std::string longest(65535, 'x');
  // Each name is a 16-bit length and its bytes, 65537 in all, so the file holds 98305500 bytes.
  // The limit of 65536 KiB is 67108864 bytes, less than the names alone take.
  for (int i = 0; i < 1500; ++i) {
    Put16(file, 65535);
    file.insert(file.end(), longest.begin(), longest.end());
  }
  WriteBytes(dir / "big.txt", file);
  const CliResult r = RunLimited({"names", Path("big.txt"), "--entries", "1500"}, "ulimit -v 65536;");
  EXPECT_EQ(r.status, 2);
  // Memory may run out while the list is read or at some other point, so either message will do.
  // The text in the parentheses is left open.
  EXPECT_TRUE(StartsWith(r.err, "Error reading name list '" + Path("big.txt") + "'\nDescription: Error ID 12 (") ||
              StartsWith(r.err, "Not enough memory to finish\nDescription: Error ID 12 ("))
      << r.err;
#endif
}

TEST_F(HostileInputTest, AWrongProgramFolderIsOneWarning) {
  WriteBytes(dir / "g.gen", GenomeFile(GenusRecord()));
  WriteBytes(dir / "a-file", {1});
  struct Case {
    fs::path folder;
    std::string what;
  };
  const Case cases[] = {
      {dir / "missing", "does not exist"},
      {dir / "a-file", "is not a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // RunLimited reads home at each call, so changing the member is enough to point TESSALY_HOME
    // at the wrong folder.
    home = c.folder;
    const CliResult r = RunLimited({"dump", Path("g.gen")});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "000\t 0\tEmbryo\t-\t<no caption>\tCreature: Genus\n");
    // The whole error text is compared, so a further message for each file that cannot be read
    // would fail the test.
    EXPECT_EQ(r.err, "The program folder '" + c.folder.string() + "' " + c.what +
                         " (TESSALY_HOME names it).\nThe chemical and pose names, the macro list and the species "
                         "caption files cannot be read.\n");
  }
}

}  // namespace
}  // namespace tessaly::clitest

#endif
