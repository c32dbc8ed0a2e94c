// The recovery folder: the copy's file format, every run's slot, the locks
// of runs that ended and the folder's access rights.
#ifndef _WIN32

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>

#include "app/NativeFile.h"
#include "genome/CaptionFile.h"
#include "genome/CaptionTable.h"
#include "genome/GenomeRecovery.h"
#include "support/ScratchFiles.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::ScratchDirectory;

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
    if (round % 2 == 0 && noise.size() >= 8) std::copy(bytes.begin(), bytes.begin() + 8, noise.begin());
    EXPECT_FALSE(RecoveryCopy::Decode(noise.data(), noise.size()).has_value());
  }
}

TEST(RecoveryCopyFormat, ACaptionTooLongForTheFormatIsCutNotLost) {
  CaptionTable captions;
  captions.SetGeneCaption(1, 2, 3, "kept");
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
  EXPECT_TRUE(third.TakeWaiting().empty());
  // A clean end leaves nothing of the run.
  other.Close();
  third.Close();
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST(RecoveryFolder, AFileWrittenAsLateAsTheCopyOrLaterWasChangedSinceUnlessThisRunSavedIt) {
  struct Case {
    int fileLaterBy;  // seconds
    bool savingToOrigin;
    bool changedSince;
  };
  for (const Case c : {Case{-5, false, false}, Case{0, false, true}, Case{5, false, true}, Case{5, true, false}}) {
    SCOPED_TRACE(c.fileLaterBy);
    ScratchDirectory dir;
    const fs::path origin = dir.path() / "mine.gen";
    RecoveryCopy copy = SomeCopy();
    copy.originPath = origin.string();
    copy.savingToOrigin = c.savingToOrigin;
    testing::WriteBytes(origin, copy.genome);
    {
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
