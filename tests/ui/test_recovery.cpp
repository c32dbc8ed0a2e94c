// Crash recovery: the copy of a genome with unsaved changes, written every
// two minutes and on a fatal signal, offered back at the next start. Real
// fatal signals are raised in child processes; full and read-only disks are
// played through the file seam of NativeFile.

#include <QtTest>
#include <algorithm>
#include <chrono>
#include <deque>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/CrashCopy.h"
#include "app/GenomeRecovery.h"
#include "app/MainStatusBar.h"
#include "app/NativeFile.h"
#include "app/RecoveryKeeper.h"
#include "app/StatusTexts.h"
#include "app/UserPrompts.h"
#include "captions/CaptionFile.h"
#include "genes/brain/clsStimulus.h"
#include "genes/brain/frmStimulus.h"
#include "genome/EditorProtocol.h"
#include "genome/controls/ByteSlider.h"
#include "support/GeneBytes.h"
#include "support/PipeWatchdog.h"
#include "support/ShellSteps.h"
#include "support/ShellWorld.h"

using namespace tessaly;
using tessaly::testing::ChangeSomething;
using tessaly::testing::CopyOfSample;
using tessaly::testing::GeneByteList;
using tessaly::testing::GeneBytes;
using tessaly::testing::List;
using tessaly::testing::LoadCopyOfSample;
using tessaly::testing::PipeWatchdog;
using tessaly::testing::RecentEntries;
using tessaly::testing::ShellWorld;
namespace fs = std::filesystem;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Runs `body` in a child process as a crash would end it: the body raises
// the fatal signal. Returns the signal the child died of (0 if it exited).
int CrashInChild(const std::function<void()>& body) {
  const pid_t child = fork();
  if (child == 0) {
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    body();
    _exit(0);
  }
  if (child < 0) return -1;
  int status = 0;
  if (waitpid(child, &status, 0) != child) return -1;
  return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

// The copy as a new start finds it.
std::optional<RecoveryCopy> ReadCopy(const fs::path& path) {
  const Bytes bytes = ShellWorld::ReadFile(path);
  return RecoveryCopy::Decode(bytes.data(), bytes.size());
}

const Gene& Slot(ShellWorld& world, int slot) { return *world.context().document.genome().Slot(slot); }

std::string CaptionOf(ShellWorld& world, int slot) {
  const Gene& gene = Slot(world, slot);
  return world.context().document.captions().GetGeneCaption(gene.GeneType, gene.GeneSubType, gene.ID);
}

std::string NotesOf(ShellWorld& world, int slot) {
  const Gene& gene = Slot(world, slot);
  return world.context().document.captions().GetGeneNotes(gene.GeneType, gene.GeneSubType, gene.ID);
}

// Opens the window of the genome's first stimulus gene and moves its
// significance slider: a value typed and not yet stored. Returns the gene.
const Gene* TypeIntoAStimulusWindow(ShellWorld& world) {
  const Genome& genome = world.context().document.genome();
  for (int i = 0; i < genome.GeneCount; ++i) {
    const Gene* gene = genome.Slot(i);
    if (gene->GeneType != clsStimulus::Type || gene->GeneSubType != clsStimulus::SubType) continue;
    world.form().Protocol().OpenView(*gene);
    auto* window = dynamic_cast<frmStimulus*>(world.form().Protocol().View(*gene));
    if (window == nullptr) return nullptr;
    ByteSlider* slider = window->scrSignificance;
    slider->setValue(slider->value() == slider->minimum() ? slider->maximum() : slider->minimum());
    return gene;
  }
  return nullptr;
}

// Starts the editor again after it ended without its close sequence, with
// these answers to its questions, and runs what it does once its window is
// up (offering the copies left, opening the files named).
TessalyForm& Restart(ShellWorld& world, std::deque<int> answers, const QStringList& files = {}) {
  world.Stop();
  world.prompts.messages.clear();
  world.prompts.answers = std::move(answers);
  TessalyForm& form = world.Start();
  form.OpenAtStart(files);
  return form;
}

fs::path RecoveryDirectory(ShellWorld& world) { return world.form().Recovery().Recovery().Directory(); }

std::vector<std::string> EntriesOf(const fs::path& directory) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(directory, error)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The file seam: steps whose path contains `failingIn` fail with `failWith`.
struct FailingSteps {
  static inline native::FileStep step = native::FileStep::Write;
  static inline std::string failingIn;
  static inline int failWith = 0;
  static int Hook(native::FileStep taken, const char* path) {
    return taken == step && std::string(path).find(failingIn) != std::string::npos ? failWith : 0;
  }
  FailingSteps(native::FileStep which, const fs::path& where, int number) {
    step = which;
    failingIn = where.string();
    failWith = number;
    native::SetFileStepHook(&Hook);
  }
  ~FailingSteps() { native::SetFileStepHook(nullptr); }
};

// The steps taken, one line each, written to a pipe (safe in a signal
// handler, and seen by the parent after the child died).
int recordFd = -1;
int RecordStep(native::FileStep step, const char* path) {
  static const char* const names[] = {"mkdir", "create", "write", "sync", "rename", "syncdir", "lock"};
  const char* name = names[static_cast<int>(step)];
  (void)!::write(recordFd, name, std::strlen(name));
  (void)!::write(recordFd, " ", 1);
  (void)!::write(recordFd, path, std::strlen(path));
  (void)!::write(recordFd, "\n", 1);
  return 0;
}

QStringList ReadRecord(int fd) {
  QByteArray all;
  char buffer[4096];
  for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) all.append(buffer, static_cast<int>(got));
  QStringList steps;
  for (const QByteArray& line : all.split('\n')) {
    if (!line.isEmpty()) steps << QString::fromUtf8(line.left(line.indexOf(' ')));
  }
  return steps;
}

}  // namespace

class RecoveryTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup();

  // --- The copy and what it holds ---
  void aChangedGenomeIsCopiedAndOfferedBackAfterACrash();
  void captionsAndNotesAreThoseOfTheMomentTheCopyIsMade();
  void everyChangeIsOnTheDiskASecondLater();
  void crashImageFollowsTheUnsavedGenome();
  void valuesTypedIntoAnOpenWindowAreCopiedAndOfferedBack();
  void valuesGivenUpWithTheirWindowLeaveNoCopy();

  // --- Fatal signals ---
  void aFatalSignalWritesTheCrashImageAsTheCopy();
  void aSignalInTheMiddleOfAnUpdateWritesThePreviousImageWhole();
  void aStackOverflowWritesTheCrashImageToo();
  void aCrashDuringASaveKeepsTheCopyAndLeavesNoTemporaryFile();
  void aSaveKilledOutrightLosesNothingAndItsTemporaryFileGoesAtTheNextStart();

  // --- Full and read-only disks ---
  void aCopyThatCannotBeWrittenIsSaidOnceAndNothingPartIsOffered();
  void aFailedWriteKeepsThePreviousCopyWhole();
  void aCrashOnAFullDiskLeavesThePreviousCopyWhole();

  // --- Offering ---
  void aCopyIsOfferedWithWhatIsKnownOfItsFile_data();
  void aCopyIsOfferedWithWhatIsKnownOfItsFile();
  void discardRemovesTheCopy();
  void savingAndACleanQuitRemoveTheCopy();
  void aCopyNotYetOfferedOutlivesAQuit();
  void everyRunKeepsItsOwnCopy();
  void aFileNamedAtStartWaitsForTheRecoveredGenome();

  // --- Safety ---
  void theCrashHandlerNeverWritesThroughALink();
  void recoveryFilesAreTheUsersAlone();
  void aLockThatIsNotALockNeitherHangsNorHidesACopy_data();
  void aLockThatIsNotALockNeitherHangsNorHidesACopy();
};

void RecoveryTest::cleanup() {
  native::SetFileStepHook(nullptr);
  CrashCopy::Clear();
  ShellWorld::FlushDeletes();
}

void RecoveryTest::aChangedGenomeIsCopiedAndOfferedBackAfterACrash() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  RecoveryKeeper& keeper = form.Recovery();
  QCOMPARE(keeper.Timer().interval(), 120000);
  const fs::path path = LoadCopyOfSample(world, "mine.gen");
  QVERIFY(!path.empty());
  QVERIFY(!keeper.Timer().isActive());
  ChangeSomething(world);
  QVERIFY(keeper.Timer().isActive());
  // The first change is copied at once.
  QVERIFY(fs::exists(keeper.Recovery().CopyPath()));
  const int genes = world.context().document.genome().GeneCount;

  TessalyForm& later = Restart(world, {Answer::Yes});  // "Recover" (the first choice)
  QCOMPARE(world.prompts.Texts(), std::vector<std::string>{RecoveryText::Offer(PathText(path))});
  const GenomeDocument& document = world.context().document;
  QCOMPARE(int(document.genome().GeneCount), genes);
  QCOMPARE(CaptionOf(world, 0), std::string("Changed caption"));
  // The genome belongs to its own file again and still counts as changed.
  QVERIFY(document.IsModified());
  QCOMPARE(later.Document().DocumentPath(), PathText(path));
  QCOMPARE(later.StatusPanels()->Panel1Text(), QStringLiteral("* ") + Q(StatusTexts::FileStatus(PathText(path))));
  QVERIFY(later.Recovery().Timer().isActive());
  // This run keeps the recovered changes in a copy of its own; the one
  // offered is gone.
  QCOMPARE(int(EntriesOf(RecoveryDirectory(world)).size()), 2);
  QVERIFY(fs::exists(later.Recovery().Recovery().CopyPath()));
}

void RecoveryTest::captionsAndNotesAreThoseOfTheMomentTheCopyIsMade() {
  ShellWorld world;
  world.Start();
  QVERIFY(!LoadCopyOfSample(world, "mine.gen").empty());
  GenomeDocument& document = world.context().document;
  ChangeSomething(world, "First rename", 0);
  ChangeSomething(world, "Second rename", 1);
  QVERIFY(document.SetNotes(Slot(world, 2), "{\\rtf1 typed notes}"));
  // The two-minute copy holds them as they are when it is written.
  world.form().Recovery().WriteCopy();
  const std::optional<RecoveryCopy> written = ReadCopy(world.form().Recovery().Recovery().CopyPath());
  QVERIFY(written.has_value());
  CaptionTable kept;
  QVERIFY(!CaptionFile::Parse(written->captions.data(), written->captions.size(), kept));
  const Gene& third = Slot(world, 2);
  QCOMPARE(kept.GetGeneNotes(third.GeneType, third.GeneSubType, third.ID), std::string("{\\rtf1 typed notes}"));

  // Later changes, then a crash: the crash copy holds them all.
  ChangeSomething(world, "Third rename", 3);
  QVERIFY(document.SetNotes(Slot(world, 2), "{\\rtf1 notes at the crash}"));
  QCOMPARE(CrashInChild([&] {
             if (!world.form().Recovery().InstallCrashCopy()) _exit(1);
             raise(SIGSEGV);
           }),
           SIGSEGV);
  Restart(world, {Answer::Yes});  // "Recover"
  QCOMPARE(int(world.prompts.messages.size()), 1);
  QCOMPARE(CaptionOf(world, 0), std::string("First rename"));
  QCOMPARE(CaptionOf(world, 1), std::string("Second rename"));
  QCOMPARE(CaptionOf(world, 3), std::string("Third rename"));
  QCOMPARE(NotesOf(world, 2), std::string("{\\rtf1 notes at the crash}"));
}

void RecoveryTest::everyChangeIsOnTheDiskASecondLater() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  RecoveryKeeper& keeper = form.Recovery();
  QCOMPARE(keeper.SettleTimer().interval(), 1000);
  const fs::path path = LoadCopyOfSample(world, "mine.gen");
  QVERIFY(!path.empty());
  ChangeSomething(world, "First", 0);
  ChangeSomething(world, "Second", 1);
  QVERIFY(world.context().document.SetNotes(Slot(world, 2), "{\\rtf1 notes}"));
  // What a process killed outright leaves (no handler writes the crash
  // image) holds every change once the changes have settled.
  QVERIFY(keeper.SettleTimer().isActive());
  QSignalSpy settled(&keeper.SettleTimer(), &QTimer::timeout);
  QVERIFY(settled.wait(5000));
  Restart(world, {Answer::Yes});  // "Recover"
  QCOMPARE(CaptionOf(world, 0), std::string("First"));
  QCOMPARE(CaptionOf(world, 1), std::string("Second"));
  QCOMPARE(NotesOf(world, 2), std::string("{\\rtf1 notes}"));
}

void RecoveryTest::crashImageFollowsTheUnsavedGenome() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  const fs::path path = LoadCopyOfSample(world, "mine.gen");
  QVERIFY(!path.empty());
  QVERIFY(CrashCopy::Pending().empty());
  ChangeSomething(world);
  Page(world)->SelectRow(5);
  world.prompts.answers = {Answer::Yes};
  form.Genes().Delete();
  const std::vector<std::uint8_t> pending = CrashCopy::Pending();
  const std::optional<RecoveryCopy> image = RecoveryCopy::Decode(pending.data(), pending.size());
  QVERIFY(image.has_value());
  QCOMPARE(image->originPath, PathText(path));
  // What a save would write now.
  const fs::path other = world.genomeDirectory / "other.gen";
  world.ChooseSave(other);
  world.Trigger("gappfSaveGenomeAs");
  QVERIFY(image->genome == ShellWorld::ReadFile(other));
  QVERIFY(image->captions == ShellWorld::ReadFile(fs::path(other).replace_extension(".gno")));
  QVERIFY(CrashCopy::Pending().empty());
}

void RecoveryTest::valuesTypedIntoAnOpenWindowAreCopiedAndOfferedBack() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  RecoveryKeeper& keeper = form.Recovery();
  const fs::path path = LoadCopyOfSample(world, "mine.gen");
  QVERIFY(!path.empty());
  const Gene* gene = TypeIntoAStimulusWindow(world);
  QVERIFY(gene != nullptr);
  const int slot = gene->Numeric_ID;
  const std::unique_ptr<Gene> values = form.Protocol().UncommittedValues(*gene);
  QVERIFY(values != nullptr);
  const GeneByteList typed = GeneBytes(*values);
  QVERIFY(typed != GeneBytes(*gene));
  // Nothing is stored: the genome is unchanged, yet the copy is kept.
  GenomeDocument& document = world.context().document;
  QVERIFY(!document.IsModified());
  QVERIFY(keeper.Timer().isActive());
  keeper.WriteCopy();
  QVERIFY(fs::exists(keeper.Recovery().CopyPath()));
  QVERIFY(!CrashCopy::Pending().empty());
  QVERIFY(!document.IsModified());
  QCOMPARE(document.undoStack().count(), 0);
  // A change undone back to the file leaves the typed value to keep.
  ChangeSomething(world);
  document.undoStack().undo();
  QVERIFY(!document.IsModified());
  QVERIFY(fs::exists(keeper.Recovery().CopyPath()));

  Restart(world, {Answer::Yes});  // "Recover"
  QCOMPARE(world.prompts.Texts(), std::vector<std::string>{RecoveryText::Offer(PathText(path))});
  QVERIFY(world.context().document.IsModified());
  QCOMPARE(GeneBytes(Slot(world, slot)), typed);
}

void RecoveryTest::valuesGivenUpWithTheirWindowLeaveNoCopy() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  RecoveryKeeper& keeper = form.Recovery();
  QVERIFY(!LoadCopyOfSample(world, "mine.gen").empty());
  const Gene* gene = TypeIntoAStimulusWindow(world);
  QVERIFY(gene != nullptr);
  keeper.WriteCopy();
  QVERIFY(fs::exists(keeper.Recovery().CopyPath()));
  // "C&ancel": the typed value is given up, and its copy with it.
  form.Protocol().SetWriteChanges(*gene, false);
  form.Protocol().CloseView(*gene);
  QVERIFY(!world.context().document.IsModified());
  QVERIFY(!fs::exists(keeper.Recovery().CopyPath()));
  QVERIFY(!keeper.Timer().isActive());
  QVERIFY(CrashCopy::Pending().empty());
  keeper.WriteCopy();
  QVERIFY(!fs::exists(keeper.Recovery().CopyPath()));
}

void RecoveryTest::aFatalSignalWritesTheCrashImageAsTheCopy() {
  QTemporaryDir dir;
  const fs::path directory = fs::path(dir.path().toStdString());
  fs::permissions(directory, fs::perms::owner_all, fs::perm_options::replace);
  std::vector<std::uint8_t> image(20001);
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * 7);
  int record[2];
  QCOMPARE(pipe(record), 0);
  const int signal = CrashInChild([&] {
    ::close(record[0]);
    recordFd = record[1];
    if (!CrashCopy::Install(directory, "slot.copy")) _exit(1);
    CrashCopy::Update(image.size(), [&](std::uint8_t* out) { std::memcpy(out, image.data(), image.size()); });
    native::SetFileStepHook(&RecordStep);
    raise(SIGSEGV);
  });
  ::close(record[1]);
  const QStringList steps = ReadRecord(record[0]);
  ::close(record[0]);
  // The signal still ends the program as it would have.
  QCOMPARE(signal, SIGSEGV);
  QVERIFY(ShellWorld::ReadFile(directory / "slot.copy") == image);
  QVERIFY(!fs::exists(directory / "slot.copy.crash"));
  // Flushed before it is renamed into place, and the folder after that.
  QCOMPARE(steps.first(), QStringLiteral("create"));
  QCOMPARE(steps.mid(steps.lastIndexOf(QStringLiteral("write")) + 1),
           (QStringList{QStringLiteral("sync"), QStringLiteral("rename"), QStringLiteral("syncdir")}));
}

void RecoveryTest::aSignalInTheMiddleOfAnUpdateWritesThePreviousImageWhole() {
  QTemporaryDir dir;
  const fs::path directory = fs::path(dir.path().toStdString());
  fs::permissions(directory, fs::perms::owner_all, fs::perm_options::replace);
  const std::vector<std::uint8_t> before(20001, 0xAA);
  QCOMPARE(CrashInChild([&] {
             if (!CrashCopy::Install(directory, "slot.copy")) _exit(1);
             CrashCopy::Update(before.size(), [&](std::uint8_t* out) { std::memcpy(out, before.data(), before.size()); });
             // The next image is half written when the signal comes.
             CrashCopy::Update(before.size(), [&](std::uint8_t* out) {
               std::memset(out, 0x55, before.size() / 2);
               raise(SIGTERM);
             });
           }),
           SIGTERM);
  QVERIFY(ShellWorld::ReadFile(directory / "slot.copy") == before);
}

namespace {
// Recurses until the stack is gone; the frames cannot be folded away.
int Deeper(int depth, volatile char* previous) {
  volatile char frame[512];
  frame[0] = static_cast<char>(depth);
  frame[511] = previous != nullptr ? previous[0] : 0;
  return depth <= 0 ? frame[0] : Deeper(depth - 1, frame) + frame[511];
}
}  // namespace

void RecoveryTest::aStackOverflowWritesTheCrashImageToo() {
  QTemporaryDir dir;
  const fs::path directory = fs::path(dir.path().toStdString());
  fs::permissions(directory, fs::perms::owner_all, fs::perm_options::replace);
  const std::vector<std::uint8_t> image(20001, 0x5A);
  const int signal = CrashInChild([&] {
    if (!CrashCopy::Install(directory, "slot.copy")) _exit(1);
    CrashCopy::Update(image.size(), [&](std::uint8_t* out) { std::memcpy(out, image.data(), image.size()); });
    const rlimit stack{1 << 20, 1 << 20};
    setrlimit(RLIMIT_STACK, &stack);
    _exit(Deeper(1 << 30, nullptr));
  });
  QCOMPARE(signal, SIGSEGV);
  QVERIFY(ShellWorld::ReadFile(directory / "slot.copy") == image);
}

namespace {
// Fails nothing; raises SIGTERM as the second file of a save (its caption
// file) is being flushed to the disk.
int syncsSeen = 0;
std::string crashFolder;
int crashSignal = SIGTERM;
int CrashAtSecondSync(native::FileStep step, const char* path) {
  if (step == native::FileStep::Sync && std::string(path).rfind(crashFolder, 0) == 0 && ++syncsSeen == 2) {
    raise(crashSignal);
  }
  return 0;
}
}  // namespace

void RecoveryTest::aCrashDuringASaveKeepsTheCopyAndLeavesNoTemporaryFile() {
  ShellWorld world;
  world.Start();
  const fs::path path = LoadCopyOfSample(world, "mine.gen");
  QVERIFY(!path.empty());
  ChangeSomething(world, "Saved before");
  world.Trigger("gappfSaveGenome");
  const fs::path captions = fs::path(path).replace_extension(".gno");
  const Bytes oldCaptions = ShellWorld::ReadFile(captions);
  QVERIFY(!oldCaptions.empty());
  ChangeSomething(world, "Renamed before the save");
  crashFolder = PathText(world.genomeDirectory);
  syncsSeen = 0;
  QCOMPARE(CrashInChild([&] {
             if (!world.form().Recovery().InstallCrashCopy()) _exit(1);
             native::SetFileStepHook(&CrashAtSecondSync);
             world.form().Document().SaveGenome();
           }),
           SIGTERM);
  // The genome was written, its caption file not yet.
  QVERIFY(ShellWorld::ReadFile(captions) == oldCaptions);
  QCOMPARE(EntriesOf(world.genomeDirectory), (std::vector<std::string>{"mine.gen", "mine.gno"}));
  // The genome file is as new as the copy, or newer where the file system
  // keeps coarse times: it is the interrupted save's own, so the changes
  // are offered back to it.
  const fs::path copy = world.form().Recovery().Recovery().CopyPath();
  fs::last_write_time(path, fs::last_write_time(copy) + std::chrono::seconds(1));
  Restart(world, {Answer::Yes});  // "Recover"
  QCOMPARE(world.prompts.Texts(), std::vector<std::string>{RecoveryText::Offer(PathText(path))});
  QCOMPARE(CaptionOf(world, 0), std::string("Renamed before the save"));
  QVERIFY(world.context().document.IsModified());
}

void RecoveryTest::aSaveKilledOutrightLosesNothingAndItsTemporaryFileGoesAtTheNextStart() {
  ShellWorld world;
  world.Start();
  const fs::path path = LoadCopyOfSample(world, "mine.gen");
  QVERIFY(!path.empty());
  ChangeSomething(world, "Saved before");
  world.Trigger("gappfSaveGenome");
  ChangeSomething(world, "Copied at the first change", 0);
  // Made after the last copy was written: only the save knows it.
  ChangeSomething(world, "Renamed just before the save", 1);
  crashFolder = PathText(world.genomeDirectory);
  syncsSeen = 0;
  crashSignal = SIGKILL;  // no handler runs
  QCOMPARE(CrashInChild([&] {
             native::SetFileStepHook(&CrashAtSecondSync);
             world.form().Document().SaveGenome();
           }),
           SIGKILL);
  crashSignal = SIGTERM;
  // The new genome file beside the old caption file, and the caption
  // file's temporary file stranded beside them.
  std::vector<std::string> left = EntriesOf(world.genomeDirectory);
  QCOMPARE(int(left.size()), 3);
  QVERIFY(native::IsTemporaryName(left.front()));
  // A file of the user's that only looks like one is no temporary file of ours.
  // (Written past the file layer, which would take it for this run's.)
  std::ofstream(world.genomeDirectory / ".~tsy0badcafe.tmp") << "mine";
  const fs::path copy = world.form().Recovery().Recovery().CopyPath();
  fs::last_write_time(path, fs::last_write_time(copy) + std::chrono::seconds(1));

  Restart(world, {Answer::Yes});  // "Recover"
  QCOMPARE(EntriesOf(world.genomeDirectory),
           (std::vector<std::string>{".~tsy0badcafe.tmp", "mine.gen", "mine.gno"}));
  // The save's own changes are offered back to its file, all of them.
  QCOMPARE(world.prompts.Texts(), std::vector<std::string>{RecoveryText::Offer(PathText(path))});
  QCOMPARE(CaptionOf(world, 0), std::string("Copied at the first change"));
  QCOMPARE(CaptionOf(world, 1), std::string("Renamed just before the save"));
  QVERIFY(world.context().document.IsModified());
}

void RecoveryTest::aCopyThatCannotBeWrittenIsSaidOnceAndNothingPartIsOffered() {
  struct Case {
    const char* name;
    native::FileStep step;
    int number;
  };
  for (const Case& c : {Case{"full disk", native::FileStep::Write, ENOSPC},
                        Case{"read-only data folder", native::FileStep::MakeDirectory, EROFS},
                        Case{"read-only file system", native::FileStep::Create, EROFS}}) {
    ShellWorld world;
    world.Start();
    QVERIFY2(!LoadCopyOfSample(world, "mine.gen").empty(), c.name);
    world.prompts.messages.clear();
    const fs::path recovery = world.form().Recovery().Recovery().Directory();
    {
      FailingSteps failing(c.step, recovery, c.number);
      ChangeSomething(world, "First");
      ChangeSomething(world, "Second");
      world.form().Recovery().WriteCopy();
    }
    const IoError error = IoError::FromErrno(c.number);
    QVERIFY2(world.prompts.Texts() == std::vector<std::string>{RecoveryText::CannotWrite(PathText(recovery), error)},
             c.name);
    Restart(world, {});
    QVERIFY2(world.prompts.messages.empty(), c.name);
    QCOMPARE(int(world.context().document.genome().GeneCount), 0);
  }

  // A folder in place of the copy: the write fails, is said, and nothing
  // is offered.
  ShellWorld world;
  world.Start().OpenAtStart({});  // the run's slot is taken
  QVERIFY(!LoadCopyOfSample(world, "mine.gen").empty());
  fs::create_directories(world.form().Recovery().Recovery().CopyPath() / "inside");
  world.prompts.messages.clear();
  ChangeSomething(world);
  QCOMPARE(int(world.prompts.messages.size()), 1);
  QVERIFY(world.prompts.messages.front().text.rfind("Tessaly cannot keep a recovery copy", 0) == 0);
  Restart(world, {});
  QVERIFY(world.prompts.messages.empty());
}

void RecoveryTest::aFailedWriteKeepsThePreviousCopyWhole() {
  ShellWorld world;
  world.Start();
  QVERIFY(!LoadCopyOfSample(world, "mine.gen").empty());
  ChangeSomething(world, "Kept");
  const fs::path copy = world.form().Recovery().Recovery().CopyPath();
  const Bytes before = ShellWorld::ReadFile(copy);
  {
    FailingSteps failing(native::FileStep::Write, copy.parent_path(), ENOSPC);
    ChangeSomething(world, "Not written");
    world.form().Recovery().WriteCopy();
  }
  QVERIFY(ShellWorld::ReadFile(copy) == before);
  Restart(world, {Answer::Yes});  // "Recover"
  QCOMPARE(int(world.prompts.messages.size()), 1);
  QCOMPARE(CaptionOf(world, 0), std::string("Kept"));
}

void RecoveryTest::aCrashOnAFullDiskLeavesThePreviousCopyWhole() {
  ShellWorld world;
  world.Start();
  QVERIFY(!LoadCopyOfSample(world, "mine.gen").empty());
  ChangeSomething(world, "Kept");
  const fs::path copy = world.form().Recovery().Recovery().CopyPath();
  const Bytes before = ShellWorld::ReadFile(copy);
  ChangeSomething(world, "Lost with the disk full");
  QCOMPARE(CrashInChild([&] {
             if (!world.form().Recovery().InstallCrashCopy()) _exit(1);
             // No file may grow past half a copy.
             signal(SIGXFSZ, SIG_IGN);
             const rlimit half{before.size() / 2, before.size() / 2};
             setrlimit(RLIMIT_FSIZE, &half);
             raise(SIGSEGV);
           }),
           SIGSEGV);
  QVERIFY(ShellWorld::ReadFile(copy) == before);
  QVERIFY(!fs::exists(fs::path(copy).concat(".crash")));
}

void RecoveryTest::aCopyIsOfferedWithWhatIsKnownOfItsFile_data() {
  QTest::addColumn<int>("fileLaterBy");  // seconds the genome file was written after the copy
  QTest::addColumn<bool>("changedSince");
  QTest::newRow("copy newer than its file") << -5 << false;
  QTest::newRow("copy exactly as old as its file") << 0 << true;
  QTest::newRow("file saved after the copy") << 5 << true;
}

void RecoveryTest::aCopyIsOfferedWithWhatIsKnownOfItsFile() {
  QFETCH(int, fileLaterBy);
  QFETCH(bool, changedSince);
  ShellWorld world;
  world.Start();
  const fs::path path = LoadCopyOfSample(world, "mine.gen");
  QVERIFY(!path.empty());
  ChangeSomething(world, "Kept");
  const fs::path copy = world.form().Recovery().Recovery().CopyPath();
  fs::last_write_time(path, fs::last_write_time(copy) + std::chrono::seconds(fileLaterBy));
  world.Stop();
  const Bytes saved = ShellWorld::ReadFile(path);

  TessalyForm& later = Restart(world, {Answer::Yes});  // "Recover"
  const std::string offer = changedSince ? RecoveryText::OfferChanged(PathText(path)) : RecoveryText::Offer(PathText(path));
  QCOMPARE(world.prompts.Texts(), std::vector<std::string>{offer});
  QCOMPARE(CaptionOf(world, 0), std::string("Kept"));
  QVERIFY(world.context().document.IsModified());
  // Over a file saved since, the changes come back as a new genome: saving
  // them asks for a name, and the file stays as it is.
  QCOMPARE(later.Document().DocumentPath(), changedSince ? std::string() : PathText(path));
  QVERIFY(ShellWorld::ReadFile(path) == saved);
}

void RecoveryTest::discardRemovesTheCopy() {
  ShellWorld world;
  world.Start();
  world.Trigger("gappfNewGenome");
  ChangeSomething(world);
  Restart(world, {Answer::No});  // "Discard"
  QCOMPARE(world.prompts.Texts(), std::vector<std::string>{RecoveryText::Offer("")});
  QCOMPARE(int(world.context().document.genome().GeneCount), 0);
  // Only this run's lock is left.
  QCOMPARE(int(EntriesOf(RecoveryDirectory(world)).size()), 1);
  Restart(world, {});
  QVERIFY(world.prompts.messages.empty());
}

void RecoveryTest::savingAndACleanQuitRemoveTheCopy() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  const fs::path path = LoadCopyOfSample(world, "mine.gen");
  QVERIFY(!path.empty());
  ChangeSomething(world);
  const fs::path copy = form.Recovery().Recovery().CopyPath();
  QVERIFY(fs::exists(copy));
  world.Trigger("gappfSaveGenome");
  QVERIFY(!fs::exists(copy));
  QVERIFY(!form.Recovery().Timer().isActive());

  ChangeSomething(world, "Changed again");
  QVERIFY(fs::exists(copy));
  world.prompts.answers = {Answer::Yes, Answer::No};  // quit; do not save the genome
  QVERIFY(form.close());
  QVERIFY(EntriesOf(copy.parent_path()).empty());
}

void RecoveryTest::aCopyNotYetOfferedOutlivesAQuit() {
  ShellWorld world;
  world.Start();
  world.Trigger("gappfNewGenome");
  ChangeSomething(world);
  const fs::path copy = world.form().Recovery().Recovery().CopyPath();
  world.Stop();
  QVERIFY(fs::exists(copy));

  // Ended before the copy was offered: the quit leaves it for the next start.
  world.prompts.answers = {Answer::Yes};  // "Are you sure you wish to quit?"
  QVERIFY(world.Start().close());
  QVERIFY(fs::exists(copy));
  Restart(world, {Answer::No});  // "Discard"
  QCOMPARE(world.prompts.Texts(), std::vector<std::string>{RecoveryText::Offer("")});
}

void RecoveryTest::everyRunKeepsItsOwnCopy() {
  ShellWorld first;
  first.Start();
  const fs::path firstPath = LoadCopyOfSample(first, "first.gen");
  QVERIFY(!firstPath.empty());
  const QByteArray folder = QByteArray::fromStdString(RecoveryDirectory(first).string());
  ChangeSomething(first, "First editor");

  // A second editor on the same folder, started while the first runs: it
  // does not offer the first one's copy and keeps its own.
  ShellWorld second;
  qputenv("TESSALY_RECOVERY_DIR", folder);
  second.Start().OpenAtStart({});
  QVERIFY(second.prompts.messages.empty());
  const fs::path secondPath = LoadCopyOfSample(second, "second.gen");
  QVERIFY(!secondPath.empty());
  ChangeSomething(second, "Second editor");
  QVERIFY(second.prompts.messages.empty());

  // Both end without a clean quit; the next start offers one after another,
  // oldest first (the second made a while after the first).
  const fs::path firstCopy = first.form().Recovery().Recovery().CopyPath();
  const fs::path secondCopy = second.form().Recovery().Recovery().CopyPath();
  second.Stop();
  first.Stop();
  fs::last_write_time(secondCopy, fs::last_write_time(firstCopy) + std::chrono::seconds(30));
  ShellWorld third;
  qputenv("TESSALY_RECOVERY_DIR", folder);
  third.prompts.answers = {Answer::No, Answer::Yes};  // discard the first, recover the second
  third.Start().OpenAtStart({});
  QCOMPARE(third.prompts.Texts(),
           (std::vector<std::string>{RecoveryText::Offer(PathText(firstPath)), RecoveryText::Offer(PathText(secondPath))}));
  QCOMPARE(CaptionOf(third, 0), std::string("Second editor"));

  // Once one is recovered, the others wait for the next start, and a
  // message says so.
  ShellWorld fourth;
  qputenv("TESSALY_RECOVERY_DIR", folder);
  fourth.Start();
  QVERIFY(!LoadCopyOfSample(fourth, "fourth.gen").empty());
  ChangeSomething(fourth, "Fourth editor");
  const fs::path thirdCopy = third.form().Recovery().Recovery().CopyPath();
  const fs::path fourthCopy = fourth.form().Recovery().Recovery().CopyPath();
  fourth.Stop();
  third.Stop();
  fs::last_write_time(fourthCopy, fs::last_write_time(thirdCopy) + std::chrono::seconds(30));
  Restart(fourth, {Answer::Yes});  // recover the older, the second editor's changes
  QCOMPARE(fourth.prompts.Texts(),
           (std::vector<std::string>{RecoveryText::Offer(PathText(secondPath)), RecoveryText::MoreWaiting(1)}));
  QCOMPARE(CaptionOf(fourth, 0), std::string("Second editor"));
  // This run's own copy of them is offered with the fourth editor's.
  Restart(fourth, {Answer::No, Answer::No});
  QCOMPARE(fourth.prompts.Texts(),
           (std::vector<std::string>{RecoveryText::Offer(PathText(secondPath)),
                                     RecoveryText::Offer(PathText(fourth.genomeDirectory / "fourth.gen"))}));
}

void RecoveryTest::aFileNamedAtStartWaitsForTheRecoveredGenome() {
  ShellWorld world;
  world.Start();
  const fs::path mine = LoadCopyOfSample(world, "mine.gen");
  QVERIFY(!mine.empty());
  const fs::path other = CopyOfSample(world, "other.gen");
  ChangeSomething(world, "Recovered");
  world.Stop();

  // Another file named: the recovered changes stay open, the file waits in
  // "Recent Genomes".
  TessalyForm& later = Restart(world, {Answer::Yes}, {Q(PathText(other))});  // "Recover"
  QCOMPARE(world.prompts.Texts(), (std::vector<std::string>{RecoveryText::Offer(PathText(mine)),
                                                            RecoveryText::NotOpened(PathText(other))}));
  QCOMPARE(CaptionOf(world, 0), std::string("Recovered"));
  QCOMPARE(later.Document().DocumentPath(), PathText(mine));
  QCOMPARE(RecentEntries(world).value(0), Q(PathText(other)));

  // The recovered genome's own file named: it is what is open.
  Restart(world, {Answer::Yes}, {Q(PathText(mine))});
  QCOMPARE(world.prompts.Texts(), std::vector<std::string>{RecoveryText::Offer(PathText(mine))});
  QCOMPARE(CaptionOf(world, 0), std::string("Recovered"));

  // Discarded: the file named is opened.
  TessalyForm& last = Restart(world, {Answer::No}, {Q(PathText(other))});
  QCOMPARE(world.prompts.Texts(), std::vector<std::string>{RecoveryText::Offer(PathText(mine))});
  QCOMPARE(last.Document().DocumentPath(), PathText(other));
}

void RecoveryTest::theCrashHandlerNeverWritesThroughALink() {
  ShellWorld world;
  world.Start();
  QVERIFY(!LoadCopyOfSample(world, "mine.gen").empty());
  ChangeSomething(world, "At the crash");
  const fs::path copy = world.form().Recovery().Recovery().CopyPath();
  const fs::path victim = world.genomeDirectory / "precious.txt";
  ShellWorld::WriteFile(victim, Bytes{'m', 'i', 'n', 'e'});
  fs::create_symlink(victim, fs::path(copy).concat(".crash"));
  QCOMPARE(CrashInChild([&] {
             if (!world.form().Recovery().InstallCrashCopy()) _exit(1);
             raise(SIGSEGV);
           }),
           SIGSEGV);
  QVERIFY(ShellWorld::ReadFile(victim) == (Bytes{'m', 'i', 'n', 'e'}));
  QVERIFY(!fs::is_symlink(copy));
  const std::optional<RecoveryCopy> written = ReadCopy(copy);
  QVERIFY(written.has_value());
  QVERIFY(!fs::exists(fs::symlink_status(fs::path(copy).concat(".crash"))));

  // A folder others may write to is no place for the handler.
  fs::permissions(copy.parent_path(), fs::perms::all, fs::perm_options::replace);
  QVERIFY(!CrashCopy::Install(copy.parent_path(), "any.copy"));
}

void RecoveryTest::recoveryFilesAreTheUsersAlone() {
  const mode_t umaskBefore = ::umask(022);
  ShellWorld world;
  // A folder left by an older version, open to everyone's eyes.
  const fs::path folder = fs::path(qEnvironmentVariable("TESSALY_RECOVERY_DIR").toStdString());
  fs::create_directories(folder);
  fs::permissions(folder, static_cast<fs::perms>(0755), fs::perm_options::replace);
  world.Start();
  QVERIFY(!LoadCopyOfSample(world, "mine.gen").empty());
  const auto usersAlone = [&] {
    QCOMPARE(int(fs::status(folder).permissions() & fs::perms::mask), 0700);
    const std::vector<std::string> entries = EntriesOf(folder);
    QCOMPARE(int(entries.size()), 2);  // the copy and the lock
    for (const std::string& name : entries) {
      QVERIFY2(int(fs::status(folder / name).permissions() & fs::perms::mask) == 0600, name.c_str());
    }
  };
  // The copy written at the first change, then the one a crash writes.
  ChangeSomething(world);
  usersAlone();
  QCOMPARE(CrashInChild([&] {
             if (!world.form().Recovery().InstallCrashCopy()) _exit(1);
             raise(SIGTERM);
           }),
           SIGTERM);
  ::umask(umaskBefore);
  usersAlone();
}

void RecoveryTest::aLockThatIsNotALockNeitherHangsNorHidesACopy_data() {
  QTest::addColumn<QString>("lock");
  QTest::newRow("named pipe") << QStringLiteral("pipe");
  QTest::newRow("empty file") << QStringLiteral("empty");
  QTest::newRow("text that is no lock") << QStringLiteral("garbage");
  QTest::newRow("folder") << QStringLiteral("folder");
}

void RecoveryTest::aLockThatIsNotALockNeitherHangsNorHidesACopy() {
  QFETCH(QString, lock);
  ShellWorld world;
  world.Start();
  world.Trigger("gappfNewGenome");
  ChangeSomething(world);
  const fs::path copy = world.form().Recovery().Recovery().CopyPath();
  const fs::path lockPath = fs::path(copy).replace_extension(GenomeRecovery::LockSuffix);
  world.Stop();
  fs::remove(lockPath);
  if (lock == QStringLiteral("pipe")) {
    QCOMPARE(::mkfifo(lockPath.c_str(), 0600), 0);
  } else if (lock == QStringLiteral("folder")) {
    fs::create_directories(lockPath / "inside");
  } else {
    ShellWorld::WriteFile(lockPath, lock == QStringLiteral("empty") ? Bytes{} : Bytes{'x', '\n', 0xFF});
  }
  PipeWatchdog watchdog({lockPath});
  Restart(world, {Answer::Yes});  // "Recover"
  QVERIFY(watchdog.Disarm());
  QCOMPARE(world.prompts.Texts(), std::vector<std::string>{RecoveryText::Offer("")});
  QVERIFY(world.context().document.IsModified());
}

QTEST_MAIN(RecoveryTest)
#include "test_recovery.moc"
