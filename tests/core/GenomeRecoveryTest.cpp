// The recovery folder: the copy's file format, every run's slot, the locks
// of runs that ended and the folder's access rights.
#ifndef _WIN32

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "app/GenomeRecovery.h"
#include "app/NativeFile.h"
#include "captions/CaptionFile.h"
#include "captions/CaptionTable.h"
#include "support/ScratchFiles.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::ScratchDirectory;

// Gives the same content on each call, so a test can compare what it reads back with a second
// SomeCopy(). The genome bytes are i * 13 modulo 256, which does not repeat within 256 bytes, so
// shifted data would show.
RecoveryCopy SomeCopy() {
  RecoveryCopy copy;
  copy.originPath = "/home/someone/genomes/mine.gen";
  copy.genome.assign(20001, 0);
  for (std::size_t i = 0; i < copy.genome.size(); ++i) copy.genome[i] = static_cast<std::uint8_t>(i * 13);
  CaptionTable captions;
  captions.SetGeneCaption(2, 1, 1, "001 Header Gene");
  captions.SetGeneNotes(2, 1, 1, "{\\rtf1 notes}");
  copy.captions = CaptionFile::Serialise(captions);
  return copy;
}

TEST(RecoveryCopyFormat, ACopyComesBackAsItWasWritten) {
  RecoveryCopy copy = SomeCopy();
  copy.savingToOrigin = true;
  const Bytes bytes = copy.Encode();
  ASSERT_EQ(bytes.size(), copy.EncodedSize());
  const std::optional<RecoveryCopy> back = RecoveryCopy::Decode(bytes.data(), bytes.size());
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->originPath, copy.originPath);
  EXPECT_EQ(back->genome, copy.genome);
  EXPECT_EQ(back->captions, copy.captions);
  EXPECT_TRUE(back->savingToOrigin);
}

TEST(RecoveryCopyFormat, OnlyAWholeCopyIsACopy) {
  const Bytes bytes = SomeCopy().Encode();
  // Cut short anywhere.
  for (std::size_t size = 0; size < bytes.size(); size += 97) {
    EXPECT_FALSE(RecoveryCopy::Decode(bytes.data(), size).has_value()) << size;
  }
  EXPECT_FALSE(RecoveryCopy::Decode(bytes.data(), bytes.size() - 1).has_value());
  // Any byte changed.
  for (std::size_t at = 0; at < bytes.size(); at += 211) {
    Bytes damaged = bytes;
    damaged[at] ^= 0x20;
    EXPECT_FALSE(RecoveryCopy::Decode(damaged.data(), damaged.size()).has_value()) << at;
  }
  // Longer than what it says it holds.
  Bytes longer = bytes;
  longer.push_back(0);
  EXPECT_FALSE(RecoveryCopy::Decode(longer.data(), longer.size()).has_value());
  // Random bytes, with and without the mark.
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    Bytes noise(static_cast<std::size_t>(random() % 4096));
    for (auto& b : noise) b = static_cast<std::uint8_t>(random());
    // Even rounds start with the first eight bytes of a real copy, so Decode has to turn the noise
    // down by something later than the mark.
    if (round % 2 == 0 && noise.size() >= 8) std::copy(bytes.begin(), bytes.begin() + 8, noise.begin());
    EXPECT_FALSE(RecoveryCopy::Decode(noise.data(), noise.size()).has_value());
  }
}

TEST(RecoveryCopyFormat, ACaptionTooLongForTheFormatIsCutNotLost) {
  CaptionTable captions;
  captions.SetGeneCaption(1, 2, 3, "kept");
  // Ten characters over the limit: exactly those ten go, and the caption of the same gene is
  // untouched. Parse gives a true value on failure, hence the ASSERT_FALSE below.
  captions.SetGeneNotes(1, 2, 3, std::string(CaptionFile::MaxTextLength + 10, 'n'));
  const Bytes bytes = RecoveryCopy::CaptionBytes(captions);
  CaptionTable back;
  ASSERT_FALSE(CaptionFile::Parse(bytes.data(), bytes.size(), back));
  EXPECT_EQ(back.GetGeneCaption(1, 2, 3), "kept");
  EXPECT_EQ(back.GetGeneNotes(1, 2, 3), std::string(CaptionFile::MaxTextLength, 'n'));
}

TEST(RecoveryFolder, EveryRunHasItsOwnSlotAndOffersOnlyThoseOfEndedRuns) {
  ScratchDirectory dir;
  const fs::path folder = dir.path() / "recovery";
  // Held by pointer so that reset() can end this run in the middle of the test. Open and Write
  // give a true value on failure, so ASSERT_FALSE means success.
  auto running = std::make_unique<GenomeRecovery>(folder);
  ASSERT_FALSE(running->Open());
  ASSERT_FALSE(running->Write(SomeCopy()));
  GenomeRecovery other(folder);
  ASSERT_FALSE(other.Open());
  EXPECT_NE(other.CopyPath(), running->CopyPath());
  // The running one's copy is not offered while it runs...
  EXPECT_TRUE(other.TakeWaiting().empty());
  // ...but once it has ended, however it ended.
  running.reset();
  // reset() ran without Close(), so the copy stayed behind while the hold on its slot went, and
  // now it can be offered.
  std::vector<GenomeRecovery::Waiting> waiting = other.TakeWaiting();
  ASSERT_EQ(waiting.size(), 1u);
  EXPECT_EQ(waiting[0].copy.genome, SomeCopy().genome);
  EXPECT_FALSE(waiting[0].originChanged);  // the origin does not exist
  // Held while it is offered: a third run does not offer it too.
  GenomeRecovery third(folder);
  ASSERT_FALSE(third.Open());
  EXPECT_TRUE(third.TakeWaiting().empty());
  other.Forget(waiting[0]);
  third.LeaveWaiting();
  // Forget has to delete the copy and not just let go of it: with nobody holding it, the third run
  // would otherwise be offered it now.
  EXPECT_TRUE(third.TakeWaiting().empty());
  // A clean end leaves nothing of the run.
  other.Close();
  third.Close();
  // Close removes a run's own files, unlike the destructor alone, which left the copy above. The
  // folder itself stays.
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST(RecoveryFolder, AFileWrittenAsLateAsTheCopyOrLaterWasChangedSinceUnlessThisRunSavedIt) {
  struct Case {
    int fileLaterBy;  // seconds
    bool savingToOrigin;
    bool changedSince;
  };
  // Equal times count as changed, since they cannot tell which was written first. When the copy
  // says the run was saving to the origin, a later file is taken as that run's own work and is not
  // reported.
  for (const Case c : {Case{-5, false, false}, Case{0, false, true}, Case{5, false, true}, Case{5, true, false}}) {
    SCOPED_TRACE(c.fileLaterBy);
    ScratchDirectory dir;
    const fs::path origin = dir.path() / "mine.gen";
    RecoveryCopy copy = SomeCopy();
    copy.originPath = origin.string();
    copy.savingToOrigin = c.savingToOrigin;
    // The origin gets the very bytes of the copy's genome in each case, so the two cases reported
    // as changed show that the time decides and not the content.
    testing::WriteBytes(origin, copy.genome);
    {
      // The inner block ends this run, and so frees its slot, before the next one looks for
      // waiting copies. The time is set after Write because it is reckoned from the copy's own.
      GenomeRecovery ended(dir.path() / "recovery");
      ASSERT_FALSE(ended.Open());
      ASSERT_FALSE(ended.Write(copy));
      fs::last_write_time(origin, fs::last_write_time(ended.CopyPath()) + std::chrono::seconds(c.fileLaterBy));
    }
    GenomeRecovery next(dir.path() / "recovery");
    ASSERT_FALSE(next.Open());
    const std::vector<GenomeRecovery::Waiting> waiting = next.TakeWaiting();
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(waiting[0].originChanged, c.changedSince);
  }
}

TEST(RecoveryFolder, TheCopyOfAnEarlierVersionIsOfferedToo) {
  ScratchDirectory dir;
  const fs::path folder = dir.path() / "recovery";
  fs::create_directories(folder);
  const RecoveryCopy old = SomeCopy();
  // In this layout the copy lies in three loose files with fixed names, beside a lock file that no
  // process here holds. TakeWaiting joins them into one copy and leaves none of the four behind.
  testing::WriteBytes(folder / "recovered.gen", old.genome);
  testing::WriteBytes(folder / "recovered.gno", old.captions);
  testing::WriteBytes(folder / "recovered.origin", Bytes(old.originPath.begin(), old.originPath.end()));
  testing::WriteBytes(folder / "recovery.lock", Bytes{'1', '\n'});
  GenomeRecovery recovery(folder);
  ASSERT_FALSE(recovery.Open());
  const std::vector<GenomeRecovery::Waiting> waiting = recovery.TakeWaiting();
  ASSERT_EQ(waiting.size(), 1u);
  EXPECT_EQ(waiting[0].copy.genome, old.genome);
  EXPECT_EQ(waiting[0].copy.captions, old.captions);
  EXPECT_EQ(waiting[0].copy.originPath, old.originPath);
  for (const char* name : {"recovered.gen", "recovered.gno", "recovered.origin", "recovery.lock"}) {
    EXPECT_FALSE(fs::exists(folder / name)) << name;
  }
}

// Kills the process outright (no handler runs) as a file under `folder` is
// flushed.
std::string killFolder;
// A plain function pointer cannot capture anything, hence the global folder. rfind(killFolder, 0)
// == 0 tests for a prefix, so flushes in the recovery folder pass by and only a write in the
// user's folder dies. SIGKILL cannot be caught, so no destructor or clean-up runs.
int KillAtSync(native::FileStep step, const char* path) {
  if (step == native::FileStep::Sync && std::string(path).rfind(killFolder, 0) == 0) raise(SIGKILL);
  return 0;
}

// The temporary files in the folder.
std::vector<fs::path> Temporaries(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (native::IsTemporaryName(entry.path().filename().string())) found.push_back(entry.path());
  }
  return found;
}

// A child process is killed in the middle of an atomic write and leaves a temporary file in the
// user's folder. The next start may delete it on the strength of a record in the recovery folder,
// but only if that record is readable and the path still holds the file that was recorded.
TEST(RecoveryFolder, ATemporaryFileLeftByARunKilledOutrightGoesAtTheNextStartAndNothingElseDoes) {
  enum class After { Nothing, ReplacedByTheUser, LinkInItsPlace, RecordDamaged };
  struct Case {
    const char* name;
    bool copyWaits;  // the run left a copy too, offered and left waiting
    After after;
    bool removed;
  };
  for (const Case& c : {Case{"left as it was", false, After::Nothing, true},
                        Case{"left beside a copy", true, After::Nothing, true},
                        Case{"a file of the user's in its place", false, After::ReplacedByTheUser, false},
                        Case{"a link in its place", false, After::LinkInItsPlace, false},
                        Case{"a damaged record", false, After::RecordDamaged, false}}) {
    SCOPED_TRACE(c.name);
    ScratchDirectory dir;
    const fs::path folder = dir.path() / "recovery";
    const fs::path user = dir.path() / "documents";
    fs::create_directories(user);
    // Set before fork, so that the child has it too.
    killFolder = user.string();
    const pid_t child = fork();
    if (child == 0) {
      GenomeRecovery run(folder);
      // _exit skips destructors and the exit handlers inherited from the parent. Status 1 means
      // the setup failed and 2 that the hook did not fire; both fail the check for SIGKILL.
      if (run.Open() || (c.copyWaits && run.Write(SomeCopy()))) _exit(1);
      // Installed only after Open and Write, and only in the child, so the parent's own file work
      // is not cut off.
      native::SetFileStepHook(&KillAtSync);
      (void)WriteFileAtomically(user / "letter.txt", Bytes{'n', 'e', 'w'});
      _exit(2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    const std::vector<fs::path> left = Temporaries(user);
    ASSERT_EQ(left.size(), 1u);
    const fs::path stranded = left.front();
    const fs::path victim = dir.path() / "precious.txt";
    // The target for the link case: a change made through the link would hit this file, which is
    // why its bytes are checked in the end.
    std::ofstream(victim) << "mine";
    switch (c.after) {
      case After::Nothing:
        break;
      case After::ReplacedByTheUser:
        // The path still agrees with the record but a new file stands there, so the name alone
        // must not decide.
        fs::remove(stranded);
        std::ofstream(stranded) << "mine";
        break;
      case After::LinkInItsPlace:
        fs::remove(stranded);
        fs::create_symlink(victim, stranded);
        break;
      case After::RecordDamaged:
        for (const auto& entry : fs::directory_iterator(folder)) {
          // Cut to 12 bytes, the record can no longer vouch for the stranded file, which therefore
          // has to stay.
          if (entry.path().extension() == GenomeRecovery::TemporarySuffix) fs::resize_file(entry.path(), 12);
        }
        break;
    }
    // A file that only looks like a temporary one was never recorded.
    const fs::path lookalike = user / ".~tsy0badcafe.tmp";
    std::ofstream(lookalike) << "mine";

    GenomeRecovery next(folder);
    ASSERT_FALSE(next.Open());
    EXPECT_EQ(next.TakeWaiting().size(), c.copyWaits ? 1u : 0u);
    next.LeaveWaiting();
    // symlink_status looks at the link itself; a plain exists() would follow it to the victim.
    EXPECT_EQ(fs::exists(fs::symlink_status(stranded)), !c.removed);
    EXPECT_TRUE(fs::exists(lookalike));
    EXPECT_EQ(testing::ReadBytes(victim), (Bytes{'m', 'i', 'n', 'e'}));
    EXPECT_FALSE(fs::exists(user / "letter.txt"));
    // The record is gone with it, and the next start finds nothing more to do.
    for (const auto& entry : fs::directory_iterator(folder)) {
      // This holds for the damaged record as well: it is dropped although its file stays.
      EXPECT_NE(entry.path().extension(), GenomeRecovery::TemporarySuffix) << entry.path();
    }
    if (c.after == After::ReplacedByTheUser) {
      EXPECT_EQ(testing::ReadBytes(stranded), (Bytes{'m', 'i', 'n', 'e'}));
    }
  }
}

TEST(RecoveryFolder, TheFolderIsTheUsersAloneOrRefused) {
  ScratchDirectory dir;
  const fs::path folder = dir.path() / "recovery";
  fs::create_directories(folder);
  fs::permissions(folder, fs::perms(0755), fs::perm_options::replace);
  GenomeRecovery recovery(folder);
  ASSERT_FALSE(recovery.Open());
  EXPECT_EQ(fs::status(folder).permissions() & fs::perms::mask, fs::perms(0700));
  ASSERT_FALSE(recovery.Write(SomeCopy()));
  EXPECT_EQ(fs::status(recovery.CopyPath()).permissions() & fs::perms::mask, fs::perms(0600));
  EXPECT_EQ(fs::status(fs::path(recovery.CopyPath()).replace_extension(GenomeRecovery::LockSuffix)).permissions() &
                fs::perms::mask,
            fs::perms(0600));

  // A file in the folder's place, and a folder of another user.
  testing::WriteBytes(dir.path() / "file", Bytes{1});
  EXPECT_TRUE(GenomeRecovery(dir.path() / "file").Open());
  // Giving a folder to another user takes root. Root could also write to it, so the refusal must
  // come from looking at the owner and not from a failed access.
  if (::geteuid() == 0) {
    const fs::path theirs = dir.path() / "theirs";
    fs::create_directories(theirs);
    ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);
    EXPECT_TRUE(GenomeRecovery(theirs).Open());
  }
}

}  // namespace
}  // namespace tessaly

#endif
