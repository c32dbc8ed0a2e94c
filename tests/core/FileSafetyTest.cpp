// How every reader and writer of files behaves when what stands at a path is
// not an ordinary file, and when the disk fails part-way through a save.
#ifndef _WIN32

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <climits>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/FileIO.h"
#include "app/NativeFile.h"
#include "captions/CaptionFile.h"
#include "captions/CaptionTable.h"
#include "genome/GeneFactory.h"
#include "genome/Genome.h"
#include "genome/GenomeFile.h"
#include "names/ChemicalNameList.h"
#include "names/NameListFile.h"
#include "names/PoseNameList.h"
#include "support/HostileFiles.h"
#include "support/ScratchFiles.h"
#include "support/ScriptedPrompts.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::ExpectNoHang;
using testing::FileSizeLimit;
using testing::MakeNamedPipe;
using testing::ReadBytes;
using testing::DirectoryEntries;
using testing::ScratchDirectory;
using testing::ScriptedPrompts;
using testing::WriteBytes;

// Byte i is seed + 7 * i, cut to eight bits: seed 3 gives 3, 10, 17, and at i = 37 the sum 262
// wraps to 6. As 7 is odd, the bytes repeat only after 256, and two different seeds differ at
// every position, so a mix of old and new contents cannot pass for either.
Bytes Pattern(std::size_t size, std::uint8_t seed) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(seed + i * 7);
  return bytes;
}

// --- Reading: only regular files ------------------------------------------

TEST(SpecialFiles, EveryReaderRefusesANamedPipeInsteadOfBlocking) {
  // Opening a named pipe for reading normally waits until someone opens it for writing, which no
  // case here does. A reader therefore has to look at the file's type rather than simply open and
  // read it.
  struct Case {
    const char* reader;
    // Reads the pipe (or the directory holding it); true when the reader
    // reported a failure. The pipe is named "chemicals.txt".
    std::function<bool(const fs::path& pipe, const fs::path& directory)> read;
  };
  const Case cases[] = {
      {"ReadWholeFile", [](const fs::path& pipe, const fs::path&) { return bool(ReadWholeFile(pipe, 100).error); }},
      {"ReadFileHead", [](const fs::path& pipe, const fs::path&) { return bool(ReadFileHead(pipe, 100).error); }},
      {"CopyFileAtomically",
       [](const fs::path& pipe, const fs::path& directory) {
         const bool failed = bool(CopyFileAtomically(pipe, directory / "copy"));
         // A refused source must not leave an empty or partial copy behind.
         EXPECT_FALSE(fs::exists(directory / "copy"));
         return failed;
       }},
      {"genome file",
       [](const fs::path& pipe, const fs::path&) {
         const GenomeFile::ReadResult read = GenomeFile::Read(pipe.string());
         EXPECT_EQ(read.messages.size(), 1u);
         return !read.read;
       }},
      {"caption file",
       [](const fs::path& pipe, const fs::path&) {
         CaptionTable table;
         return bool(CaptionFile::Read(pipe, table));
       }},
      {"name list", [](const fs::path& pipe, const fs::path&) { return bool(ReadNameListFile(pipe, 257).error); }},
      {"chemicals.txt at start-up",
       [](const fs::path&, const fs::path& directory) {
         // This loader is given only the folder and looks for chemicals.txt in it, which is why
         // the pipe has that name in every case. After the failure the list must still be usable,
         // with entry 1 named by its own number, and the user told once. The rfind from position 0
         // tests that the message starts with the text.
         ChemicalNameList list;
         ScriptedPrompts prompts;
         list.LoadChemicalList(directory, prompts);
         EXPECT_EQ(list.Names[1], "1");
         return prompts.messages.size() == 1 && prompts.messages[0].text.rfind("Error reading chemical list", 0) == 0;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reader);
    ScratchDirectory dir;
    const fs::path pipe = dir.path() / "chemicals.txt";
    MakeNamedPipe(pipe);
    bool failed = false;
    // The result comes back through the captured flag, which starts as false, so a reader that
    // never reports a failure fails the check below.
    ExpectNoHang(pipe, [&] { failed = c.read(pipe, dir.path()); });
    EXPECT_TRUE(failed);
  }
}

TEST(SpecialFiles, ReadErrorsSayWhatStandsAtThePath) {
  ScratchDirectory dir;
  MakeNamedPipe(dir.path() / "pipe");
  fs::create_directory(dir.path() / "folder");
  struct Case {
    fs::path path;
    const char* description;
  };
  // Neither of these blocks when opened, so they need no guard against hanging. /dev/zero has no
  // end, so its bytes must not be taken for a file's contents.
  const Case cases[] = {
      {dir.path() / "folder", "Is a directory, not a file"},
      {"/dev/zero", "Not a regular file (a device)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const ReadResult result = ReadWholeFile(c.path, 1000);
    EXPECT_EQ(result.error.description, c.description);
    EXPECT_NE(result.error.number, 0);
    EXPECT_TRUE(result.bytes.empty());
  }
  // The pipe is checked apart from the table because a reader that opened it in the ordinary way
  // would wait here for good.
  ExpectNoHang(dir.path() / "pipe", [&] {
    EXPECT_EQ(ReadWholeFile(dir.path() / "pipe", 1000).error.description, "Not a regular file (a named pipe)");
  });
}

TEST(ReadFileHead, ReadsOnlyTheStartOfALongerFile) {
  ScratchDirectory dir;
  const Bytes bytes = Pattern(200000, 3);
  WriteBytes(dir.path() / "long", bytes);
  // For ReadFileHead the limit of 70000 is simply how much to read, and the other 130000 bytes are
  // no error. For ReadWholeFile the same limit is the longest file accepted: it sets tooLong and
  // gives no bytes at all, so that a caller cannot mistake a cut-off file for a complete one.
  const ReadResult head = ReadFileHead(dir.path() / "long", 70000);
  EXPECT_FALSE(head.error);
  EXPECT_FALSE(head.tooLong);
  EXPECT_EQ(head.bytes, Bytes(bytes.begin(), bytes.begin() + 70000));

  const ReadResult whole = ReadWholeFile(dir.path() / "long", 70000);
  EXPECT_TRUE(whole.tooLong);
  EXPECT_TRUE(whole.bytes.empty());
}

// --- Writing: a failed save keeps the previous file -------------------------

TEST(FailingDisk, AFailedSaveLeavesThePreviousFileWhole) {
  // Each case must save more than this, so that the write starts well and then fails part-way. The
  // limit is on the size of a file the process may write, which stands in for a disk that fills
  // up.
  constexpr rlim_t DiskSpace = 4096;
  struct Case {
    const char* writer;
    const char* fileName;
    // Saves new contents, larger than DiskSpace, to the path; true when
    // the save reported a failure.
    std::function<bool(const fs::path&)> save;
  };
  const Case cases[] = {
      {"WriteFileAtomically", "file.bin",
       [](const fs::path& path) { return bool(WriteFileAtomically(path, Pattern(20001, 1))); }},
      {"genome", "genome.gen",
       [](const fs::path& path) {
         Genome genome;
         CaptionTable captions;
         ScriptedPrompts prompts;
         CreateNewGenome(genome, captions, prompts);
         const GenomeFile::WriteResult written = GenomeFile::Write(path.string(), genome);
         EXPECT_EQ(written.messages.size(), 1u);
         return !written.written;
       }},
      {"caption file", "genome.gno",
       [](const fs::path& path) {
         CaptionTable table;
         // The notes alone, at 9000 characters, are past the 4096-byte limit.
         table.SetGeneNotes(2, 1, 1, std::string(9000, 'n'));
         return bool(CaptionFile::Write(path, table));
       }},
      {"name list", "posename.txt",
       [](const fs::path& path) {
         PoseNameList poses;
         for (std::string& name : poses.Names) name = std::string(100, 'p');
         ScriptedPrompts prompts;
         // SavePoseList takes the folder and chooses the file name itself. The fileName of this
         // case has to be the name it uses, or the check that the previous file is whole would
         // look at a file the save never touched.
         const bool saved = poses.SavePoseList(path.parent_path(), prompts);
         EXPECT_EQ(prompts.messages.size(), 1u);
         return !saved;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.writer);
    ScratchDirectory dir;
    const fs::path path = dir.path() / c.fileName;
    const Bytes previous = Pattern(20001, 9);
    // The previous file is larger than the limit too, so it has to be written before the limit is
    // set.
    WriteBytes(path, previous);
    bool failed = false;
    {
      // The block ends the limit before the results are checked, so it applies to the save and
      // nothing else.
      FileSizeLimit limit(DiskSpace);
      ASSERT_TRUE(limit.active());
      failed = c.save(path);
    }
    EXPECT_TRUE(failed);
    EXPECT_EQ(ReadBytes(path), previous);
    // The file must be the only entry left, which means a half-written temporary file has to be
    // removed after the failure.
    EXPECT_EQ(DirectoryEntries(dir.path()), std::vector<std::string>{c.fileName});
  }
}

TEST(AtomicWrite, ALongButLegalFileNameCanBeSaved) {
  ScratchDirectory dir;
  // pathconf gives -1 when there is no fixed limit or it fails. The check after it stops the test
  // then, before the subtraction below could turn into a huge string length.
  const long longest = ::pathconf(dir.path().c_str(), _PC_NAME_MAX);
  ASSERT_GT(longest, 10);
  // The name is exactly as long as the folder allows: with a limit of 255, 251 letters and the
  // four characters of ".gen". A temporary file named by adding something to this name would be
  // too long to create.
  const fs::path path = dir.path() / (std::string(static_cast<std::size_t>(longest) - 4, 'g') + ".gen");
  WriteBytes(path, Pattern(10, 0));
  EXPECT_FALSE(WriteFileAtomically(path, Pattern(20001, 5)));
  EXPECT_EQ(ReadBytes(path), Pattern(20001, 5));
}

// --- Writing: what stands at the target -------------------------------------

TEST(AtomicWrite, ASymbolicLinkIsWrittenThroughAndStaysALink) {
  // A rename onto a link replaces the link itself and leaves the file it names as it was. The
  // writer must therefore follow the link first and replace the file at its end, which is why both
  // the link and the target are checked after the save.
  struct Case {
    const char* what;
    // Makes the link `dir/link.gen` and returns the file it finally names.
    std::function<fs::path(const fs::path& dir)> make;
    bool targetExists;
  };
  const Case cases[] = {
      {"absolute link",
       [](const fs::path& dir) {
         fs::create_symlink(dir / "real.gen", dir / "link.gen");
         return dir / "real.gen";
       },
       true},
      {"relative link into another folder",
       [](const fs::path& dir) {
         fs::create_directory(dir / "store");
         // A relative link is resolved from the folder the link is in, not from the process's
         // current folder, so the writer has to join the two.
         fs::create_symlink(fs::path("store") / "real.gen", dir / "link.gen");
         return dir / "store" / "real.gen";
       },
       true},
      {"link to a link",
       [](const fs::path& dir) {
         fs::create_symlink("real.gen", dir / "middle.gen");
         fs::create_symlink("middle.gen", dir / "link.gen");
         return dir / "real.gen";
       },
       true},
      {"link to a file not yet made",
       [](const fs::path& dir) {
         // Here the link names nothing yet, and saving through it has to create real.gen.
         fs::create_symlink("real.gen", dir / "link.gen");
         return dir / "real.gen";
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDirectory dir;
    const fs::path target = c.make(dir.path());
    if (c.targetExists) WriteBytes(target, Pattern(100, 2));
    ASSERT_FALSE(WriteFileAtomically(dir.path() / "link.gen", Pattern(300, 4)));
    EXPECT_TRUE(fs::is_symlink(dir.path() / "link.gen"));
    EXPECT_EQ(ReadBytes(target), Pattern(300, 4));
  }
}

TEST(AtomicWrite, ALoopOfLinksIsRefused) {
  ScratchDirectory dir;
  fs::create_symlink("b.gen", dir.path() / "a.gen");
  fs::create_symlink("a.gen", dir.path() / "b.gen");
  // Each link names the other, so following them never arrives at a file. The writer must give up
  // with ELOOP instead of replacing one of the links or leaving a temporary file.
  const IoError error = WriteFileAtomically(dir.path() / "a.gen", Pattern(10, 0));
  EXPECT_EQ(error.number, ELOOP);
  EXPECT_EQ(DirectoryEntries(dir.path()), (std::vector<std::string>{"a.gen", "b.gen"}));
}

TEST(AtomicWrite, SpecialFilesAtTheTargetAreRefusedAndKept) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& dir)> make;  // makes dir/target
    fs::file_type type;
  };
  const Case cases[] = {
      {"named pipe", [](const fs::path& dir) { MakeNamedPipe(dir / "target"); }, fs::file_type::fifo},
      {"link to a named pipe",
       [](const fs::path& dir) {
         MakeNamedPipe(dir / "pipe");
         fs::create_symlink("pipe", dir / "target");
       },
       fs::file_type::fifo},
      {"directory", [](const fs::path& dir) { fs::create_directory(dir / "target"); }, fs::file_type::directory},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDirectory dir;
    c.make(dir.path());
    const std::vector<std::string> before = DirectoryEntries(dir.path());
    EXPECT_TRUE(WriteFileAtomically(dir.path() / "target", Pattern(10, 0)));
    // A rename onto a pipe would succeed and quietly put an ordinary file in its place, so an
    // error alone is not enough and the type is checked as well. fs::status follows links, so the
    // link to a pipe is also expected to show as a pipe.
    EXPECT_EQ(fs::status(dir.path() / "target").type(), c.type);
    EXPECT_EQ(DirectoryEntries(dir.path()), before);
  }
}

TEST(AtomicWrite, TheReplacedFileKeepsItsPermissionBits) {
  // The rename puts a new file under the old name, with permission bits of its own. The old bits
  // survive only if the writer copies them to the new file.
  for (const fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0754)}) {
    SCOPED_TRACE(static_cast<int>(mode));
    ScratchDirectory dir;
    const fs::path path = dir.path() / "private.gen";
    WriteBytes(path, Pattern(10, 0));
    fs::permissions(path, mode);
    ASSERT_FALSE(WriteFileAtomically(path, Pattern(20, 1)));
    EXPECT_EQ(fs::status(path).permissions(), mode);
  }

  // A new file gets what the user's file-creation mask allows.
  ScratchDirectory dir;
  // The mask can only be read by setting another one, so it is put back at once. With a mask of
  // 022 the new file gets 0666 without those bits, which is 0644.
  const mode_t mask = ::umask(022);
  ::umask(mask);
  ASSERT_FALSE(WriteFileAtomically(dir.path() / "new.gen", Pattern(20, 1)));
  EXPECT_EQ(fs::status(dir.path() / "new.gen").permissions(), fs::perms(0666 & ~mask));
}

// Every step of a write, as the file seam of NativeFile sees it.
std::vector<std::pair<native::FileStep, std::string>> stepsSeen;
// Notes the step and lets it go on by returning 0. The hook is a plain function without state of
// its own, so the list is global and a test must clear it before use.
int SeeStep(native::FileStep step, const char* path) {
  stepsSeen.emplace_back(step, path);
  return 0;
}

// Without the flush before the rename, a crash could leave the target's name on a file whose
// contents never reached the disk. Without the flush of the folder afterwards, the rename itself
// could be lost.
TEST(AtomicWrite, TheNewFileIsFlushedBeforeTheRenameAndTheFolderAfterIt) {
  for (const bool privateFile : {false, true}) {
    SCOPED_TRACE(privateFile ? "private file" : "document");
    ScratchDirectory dir;
    const fs::path target = dir.path() / "target.gen";
    WriteBytes(target, Pattern(10, 0));
    stepsSeen.clear();
    native::SetFileStepHook(&SeeStep);
    const IoError error = privateFile ? WritePrivateFileAtomically(target, Pattern(20, 1))
                                      : WriteFileAtomically(target, Pattern(20, 1));
    // Taken off before the first assertion that can leave the test, so that no later test runs
    // with the hook.
    native::SetFileStepHook(nullptr);
    ASSERT_FALSE(error);
    using native::FileStep;
    std::vector<FileStep> order;
    for (const auto& seen : stepsSeen) order.push_back(seen.first);
    // This has to stop the test on a mismatch, because the lines below index the five steps
    // directly.
    ASSERT_EQ(order, (std::vector<FileStep>{FileStep::Create, FileStep::Write, FileStep::Sync, FileStep::Replace,
                                            FileStep::SyncDirectory}));
    // The temporary file beside the target is the one written and flushed;
    // the target is renamed over, and its folder flushed.
    const std::string temporary = stepsSeen[0].second;
    // A rename works only within one file system, and a temporary file in the target's own folder
    // meets that condition.
    EXPECT_EQ(fs::path(temporary).parent_path(), dir.path());
    EXPECT_EQ(stepsSeen[1].second, temporary);
    EXPECT_EQ(stepsSeen[2].second, temporary);
    EXPECT_EQ(stepsSeen[3].second, target.string());
    EXPECT_EQ(stepsSeen[4].second, dir.path().string());
    EXPECT_EQ(ReadBytes(target), Pattern(20, 1));
  }
}

TEST(AtomicWrite, APrivateFileIsTheOwnersAloneAndNeverALink) {
  ScratchDirectory dir;
  // With this mask an ordinary new file would be 0644, the same as the file being replaced. The
  // 0600 expected below can then come neither from the mask nor from the old file.
  const mode_t mask = ::umask(022);
  const fs::path path = dir.path() / "copy";
  WriteBytes(path, Pattern(10, 0));
  fs::permissions(path, fs::perms(0644));
  const IoError written = WritePrivateFileAtomically(path, Pattern(20, 1));
  ::umask(mask);
  ASSERT_FALSE(written);
  EXPECT_EQ(fs::status(path).permissions(), fs::perms(0600));

  // A link in its place is refused, and what it points to kept.
  const fs::path victim = dir.path() / "victim";
  WriteBytes(victim, Pattern(5, 3));
  fs::create_symlink(victim, dir.path() / "link");
  // Unlike WriteFileAtomically, the private writer does not write through a link.
  EXPECT_TRUE(WritePrivateFileAtomically(dir.path() / "link", Pattern(20, 1)));
  EXPECT_EQ(ReadBytes(victim), Pattern(5, 3));
  EXPECT_TRUE(fs::is_symlink(dir.path() / "link"));
}

// --- Locks ------------------------------------------------------------------

// Stands for another editor that found a lock file unlocked and removed it
// between this one's opening and locking it, the given number of times.
int lockFilesToRemove = 0;
// Removes the name just before the lock is taken. A lock on the file opened earlier would then
// guard nothing, since another process could create a new file under the same name and lock that.
// The counter is used up one Lock step at a time, so with 3 the first three attempts lose their
// file and the fourth keeps it.
int RemoveBeforeLocking(native::FileStep step, const char* path) {
  if (step == native::FileStep::Lock && lockFilesToRemove > 0) {
    --lockFilesToRemove;
    ::unlink(path);
  }
  return 0;
}

TEST(FileLock, ALockIsOnTheFileItsNameStandsFor) {
  for (const int removals : {0, 1, 3}) {
    SCOPED_TRACE(removals);
    ScratchDirectory dir;
    const fs::path path = dir.path() / "run.lock";
    lockFilesToRemove = removals;
    native::SetFileStepHook(&RemoveBeforeLocking);
    native::FileLock lock;
    bool held = false;
    // To succeed after a removal, TryLock has to notice that its file no longer has the name and
    // start again with a new one.
    const IoError error = lock.TryLock(path, held);
    native::SetFileStepHook(nullptr);
    ASSERT_FALSE(error) << error.description;
    ASSERT_TRUE(held);
    // Nobody else can take it while it is held.
    ASSERT_TRUE(fs::exists(path));
    native::FileLock other;
    // Starts as true, so the false expected below must come from TryLock. A lock held elsewhere is
    // an answer and not an error, even when the holder is in the same process.
    bool otherHeld = true;
    ASSERT_FALSE(other.TryLock(path, otherHeld));
    EXPECT_FALSE(otherHeld);
  }
}

TEST(FileLock, ANameThatNeverStaysIsAnErrorNotALock) {
  ScratchDirectory dir;
  const fs::path path = dir.path() / "run.lock";
  // More removals than TryLock makes attempts, so each attempt loses its file and the call has to
  // end with an error instead of trying for ever.
  lockFilesToRemove = 1000;
  native::SetFileStepHook(&RemoveBeforeLocking);
  native::FileLock lock;
  bool held = true;
  const IoError error = lock.TryLock(path, held);
  native::SetFileStepHook(nullptr);
  // The counter is shared by the tests, so what is left of it must not carry over.
  lockFilesToRemove = 0;
  EXPECT_TRUE(error);
  EXPECT_FALSE(held);
  EXPECT_FALSE(lock.Held());
}

TEST(AtomicWrite, TheReplacedFileKeepsItsOwnerWhenRunAsAdministrator) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the administrator (root) can give a file to another user";
  ScratchDirectory dir;
  const fs::path path = dir.path() / "theirs.gen";
  WriteBytes(path, Pattern(10, 0));
  // The numbers need not belong to real users. The new file made for the save starts out as
  // root's, so the writer has to hand it to the old file's owner and group.
  ASSERT_EQ(::chown(path.c_str(), 4242, 4343), 0);
  ASSERT_FALSE(WriteFileAtomically(path, Pattern(20, 1)));
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 4242u);
  EXPECT_EQ(info.st_gid, 4343u);
}

// --- What the genome file messages say ---------------------------------------

TEST(GenomeFileMessages, AGenomeThatCannotBeReadSaysWhy) {
  ScratchDirectory dir;
  // A link to itself can never be resolved, which gives the same error as a loop of several links.
  fs::create_symlink("loop.gen", dir.path() / "loop.gen");
  fs::create_directory(dir.path() / "locked");
  WriteBytes(dir.path() / "locked" / "inside.gen", Pattern(100, 0));
  // Without the right to enter the folder, even looking up a file inside it fails.
  fs::permissions(dir.path() / "locked", fs::perms::none);
  const bool administrator = ::geteuid() == 0;
  struct Case {
    std::string path;
    std::string message;  // the whole message, or its start up to the reason
    bool skip;
  };
  const std::string missing = (dir.path() / "missing.gen").string();
  const std::string loop = (dir.path() / "loop.gen").string();
  const std::string locked = (dir.path() / "locked" / "inside.gen").string();
  // The numbers and texts are those of Linux: 40 is ELOOP and 13 is EACCES. A missing file has a
  // message of its own with no error number.
  const Case cases[] = {
      {missing, "Can't find file '" + missing + "'", false},
      {loop, "Error reading genome file '" + loop + "'\n\rDescription: Error ID 40 (Too many levels of symbolic links)",
       false},
      // The administrator may enter any folder, so only others see this.
      {locked, "Error reading genome file '" + locked + "'\n\rDescription: Error ID 13 (Permission denied)",
       administrator},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    if (c.skip) continue;
    const GenomeFile::ReadResult read = GenomeFile::Read(c.path);
    EXPECT_FALSE(read.read);
    ASSERT_EQ(read.messages.size(), 1u);
    EXPECT_EQ(read.messages[0].text, c.message);
  }
  // The owner needs these rights back before the folder can be emptied and removed.
  fs::permissions(dir.path() / "locked", fs::perms::owner_all);
}

TEST(GenomeFileMessages, AFailedSaveGivesTheSystemsReasonAfterThePath) {
  ScratchDirectory dir;
  const std::string path = (dir.path() / "full.gen").string();
  Genome genome;
  CaptionTable captions;
  ScriptedPrompts prompts;
  CreateNewGenome(genome, captions, prompts);
  GenomeFile::WriteResult written;
  {
    // The new genome is larger than 1000 bytes, so the write fails with EFBIG, which is 27. The
    // result is declared outside the block so that it outlives the limit.
    FileSizeLimit limit(1000);
    written = GenomeFile::Write(path, genome);
  }
  EXPECT_FALSE(written.written);
  ASSERT_EQ(written.messages.size(), 1u);
  // The whole text is compared, including the line ends: this message breaks lines with "\r\n",
  // while the one for a failed read uses "\n\r".
  EXPECT_EQ(written.messages[0].text,
            "Error opening file:\r\n" + path + "\r\nDescription: Error ID 27 (File too large)");
  EXPECT_EQ(written.messages[0].code, MessageCode::Information);
}

}  // namespace
}  // namespace tessaly

#endif
