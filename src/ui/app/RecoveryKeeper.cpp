#include "app/RecoveryKeeper.h"

#include <QStandardPaths>
#include <QString>
#include <QUndoStack>

#include "PlatformText.h"
#include "app/AppContext.h"
#include "app/CrashCopy.h"
#include "app/FileIO.h"
#include "app/Formatting.h"
#include "app/UserPrompts.h"
#include "genome/Gene.h"
#include "genome/Genome.h"
#include "genome/GenomeDocument.h"
#include "genome/GenomeMenuActions.h"

namespace tessaly {

std::string RecoveryText::Offer(const std::string& originPath) {
  const std::string genome = originPath.empty() ? std::string("an un-named genome") : "the genome '" + originPath + "'";
  return "Tessaly did not close properly last time. Unsaved changes to " + genome +
         " were kept.\r\n\r\nRecover them, or discard them for good?";
}

std::string RecoveryText::OfferChanged(const std::string& originPath) {
  return "Tessaly did not close properly last time. Unsaved changes to the genome '" + originPath +
         "' were kept, but the file was changed since.\r\n\r\nRecover them as a new genome, or discard them for "
         "good?";
}

std::string RecoveryText::CannotWrite(const std::string& directory, const IoError& error) {
  return "Tessaly cannot keep a recovery copy of the genome in '" + directory +
         "'. Save your changes often until this is put right.\r\nDescription: Error ID" +
         WithLeadingBlank(error.number) + " (" + error.description + ")";
}

std::string RecoveryText::MoreWaiting(int count) {
  return count == 1 ? std::string("One more recovery copy waits: it is offered the next time Tessaly starts.")
                    : std::to_string(count) +
                          " more recovery copies wait: they are offered the next time Tessaly starts.";
}

std::string RecoveryText::NotOpened(const std::string& path) {
  return "The genome '" + path +
         "' was not opened, so that the recovered changes stay open. Save them, then open it from \"Recent "
         "Genomes\" in the \"File\" menu.";
}

std::filesystem::path RecoveryKeeper::DefaultDirectory() {
  const QString overridden = qEnvironmentVariable("TESSALY_RECOVERY_DIR");
  if (!overridden.isEmpty()) return PathFromText(PathTextFromQString(overridden));
  const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  return PathFromText(PathTextFromQString(data)) / "recovery";
}

RecoveryKeeper::RecoveryKeeper(AppContext& context, GenomeMenuActions& actions, std::filesystem::path directory,
                               QObject* parent)
    : QObject(parent), context_(context), actions_(actions), recovery_(std::move(directory)) {
  timer_.setInterval(IntervalMs);
  connect(&timer_, &QTimer::timeout, this, &RecoveryKeeper::WriteCopy);
  connect(&context_.document, &GenomeDocument::modifiedChanged, this, &RecoveryKeeper::ModifiedChanged);
  // Every change, captions and notes included, is in the crash image at once.
  connect(&context_.document.undoStack(), &QUndoStack::indexChanged, this, &RecoveryKeeper::RefreshCrashImage);
  settle_.setSingleShot(true);
  settle_.setInterval(SettleMs);
  connect(&settle_, &QTimer::timeout, this, &RecoveryKeeper::WriteCopy);
  connect(&context_.document.undoStack(), &QUndoStack::indexChanged, this, [this] { settle_.start(); });
}

// Nobody keeps the crash image up to date any more. The slot is left as it
// is: a copy in it is offered at the next start.
RecoveryKeeper::~RecoveryKeeper() { CrashCopy::Clear(); }

bool RecoveryKeeper::Ready(bool sayWhy) {
  if (recovery_.IsOpen()) return true;
  // Tried again each time: a folder put right later is used from then on.
  if (const IoError error = recovery_.Open()) {
    if (sayWhy) CannotKeep(error);
    return false;
  }
  InstallCrashCopyIfWanted();
  return true;
}

void RecoveryKeeper::InstallCrashCopyIfWanted() {
  if (crashCopyWanted_ && !crashCopyInstalled_) {
    crashCopyInstalled_ = CrashCopy::Install(recovery_.Directory(), recovery_.CopyName());
  }
}

void RecoveryKeeper::CannotKeep(const IoError& error) {
  // Said once a run: the work goes on without the safety net.
  if (warned_) return;
  warned_ = true;
  context_.prompts.ShowWarning(RecoveryText::CannotWrite(PathText(recovery_.Directory()), error));
}

void RecoveryKeeper::ModifiedChanged(bool modified) {
  if (modified) {
    if (!timer_.isActive()) timer_.start();
    // A copy at once: a run killed before the first two minutes, or one
    // whose crash handler could not write, leaves it.
    WriteCopy();
    return;
  }
  // Saved, or back where the file is: nothing to recover but what open
  // windows may hold (after an undo; a save takes their values first).
  if (!windowsOpen_) timer_.stop();
  if (const std::optional<RecoveryCopy> copy = CopyToKeep()) {
    Write(*copy);
    return;
  }
  SetCrashImage(nullptr);
  recovery_.Remove();
}

void RecoveryKeeper::EditorWindowsOpen(bool open) {
  windowsOpen_ = open;
  if (open) {
    if (!timer_.isActive()) timer_.start();
    return;
  }
  // The last window went: what it held was stored (the genome is changed,
  // and the copy goes on) or given up.
  RefreshCrashImage();
  if (context_.document.IsModified()) return;
  timer_.stop();
  recovery_.Remove();
}

const Genome* RecoveryKeeper::GenomeToKeep(std::unique_ptr<Genome>& typed) const {
  const GenomeDocument& document = context_.document;
  const Genome& genome = document.genome();
  if (genome.GeneCount == 0) return nullptr;
  if (windowsOpen_ && uncommittedValues) {
    bool any = false;
    auto withValues = std::make_unique<Genome>();
    for (int i = 0; i < genome.GeneCount; ++i) {
      std::unique_ptr<Gene> values = uncommittedValues(*genome.Slot(i));
      any = any || values != nullptr;
      withValues->AddGene(values != nullptr ? std::move(values) : genome.Slot(i)->Clone());
    }
    if (any) {
      typed = std::move(withValues);
      return typed.get();
    }
  }
  return document.IsModified() ? &genome : nullptr;
}

std::optional<RecoveryCopy> RecoveryKeeper::CopyToKeep() const {
  std::unique_ptr<Genome> typed;
  const Genome* kept = GenomeToKeep(typed);
  if (kept == nullptr) return std::nullopt;
  const GenomeImageResult image = kept->SerialiseGenome();
  if (!image.fits) return std::nullopt;
  RecoveryCopy copy;
  copy.originPath = actions_.DocumentPath();
  copy.genome.assign(image.image.begin(), image.image.end());
  copy.captions = RecoveryCopy::CaptionBytes(context_.document.captions());
  copy.savingToOrigin = !savingTo_.empty() && savingTo_ == copy.originPath;
  return copy;
}

void RecoveryKeeper::Saving(const std::string& path) {
  savingTo_ = path;
  // The copy on the disk holds what the save writes before it writes
  // anything: a save killed outright (no signal handler runs) leaves a new
  // genome file beside an old caption file, and the copy is what brings
  // the pair back together. A save that did not happen leaves the copy
  // without the mark, as it was.
  if (const std::optional<RecoveryCopy> copy = CopyToKeep()) {
    Write(*copy);
  } else {
    SetCrashImage(nullptr);
  }
}

void RecoveryKeeper::RefreshCrashImage() {
  const std::optional<RecoveryCopy> copy = CopyToKeep();
  SetCrashImage(copy ? &*copy : nullptr);
}

void RecoveryKeeper::SetCrashImage(const RecoveryCopy* copy) {
  if (copy == nullptr) {
    CrashCopy::Clear();
    return;
  }
  CrashCopy::Update(copy->EncodedSize(), [copy](std::uint8_t* out) { copy->EncodeInto(out); });
}

bool RecoveryKeeper::InstallCrashCopy() {
  crashCopyWanted_ = true;
  if (Ready(false)) InstallCrashCopyIfWanted();
  return crashCopyInstalled_;
}

void RecoveryKeeper::WriteCopy() {
  if (const std::optional<RecoveryCopy> copy = CopyToKeep()) Write(*copy);
}

bool RecoveryKeeper::Write(const RecoveryCopy& copy) {
  // Typed values change no signal: the crash image takes them here.
  SetCrashImage(&copy);
  if (!Ready(true)) return false;
  const IoError error = recovery_.Write(copy);
  if (error) CannotKeep(error);
  return !error;
}

bool RecoveryKeeper::OfferRecovery() {
  if (!Ready(false)) return false;
  const std::vector<GenomeRecovery::Waiting> waiting = recovery_.TakeWaiting();
  bool recovered = false;
  std::size_t next = 0;
  while (!recovered && next < waiting.size()) {
    const GenomeRecovery::Waiting& copy = waiting[next++];
    // A copy kept by an earlier version may name its file with '/'.
    const std::string origin = NativeSeparators(copy.copy.originPath);
    const int choice = context_.prompts.AskChoice(
        copy.originChanged ? RecoveryText::OfferChanged(origin) : RecoveryText::Offer(origin),
        {RecoveryText::Recover, RecoveryText::Discard});
    if (choice == 1) {
      recovery_.Forget(copy);
      continue;
    }
    // Closing the box without an answer keeps the copy: it is recovered, and
    // the user can still abandon it. Over a file saved since, the changes
    // come back as a genome of no file, so that saving them undoes nothing
    // unasked.
    if (!actions_.RecoverGenome(copy.copy, copy.originChanged ? std::string() : origin)) continue;
    recovered = true;
    // The copy left behind goes only once this run's own copy holds it.
    const std::optional<RecoveryCopy> kept = CopyToKeep();
    if (kept && Write(*kept)) recovery_.Forget(copy);
  }
  recovery_.LeaveWaiting();
  if (recovered && next < waiting.size()) {
    context_.prompts.ShowInfo(RecoveryText::MoreWaiting(static_cast<int>(waiting.size() - next)));
  }
  return recovered;
}

void RecoveryKeeper::CleanQuit() {
  timer_.stop();
  settle_.stop();
  CrashCopy::Clear();
  // Copies of other runs not offered yet stay for the next start.
  recovery_.Close();
}

}  // namespace tessaly
