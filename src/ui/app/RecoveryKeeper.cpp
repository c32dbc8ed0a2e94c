#include "app/RecoveryKeeper.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <QString>
#include <QUndoStack>

#include "PlatformText.h"
#include "app/AppContext.h"
#include "app/CrashCopy.h"
#include "app/FileIO.h"
#include "app/UserPrompts.h"
#include "genome/Gene.h"
#include "genome/Genome.h"
#include "genome/GenomeCommands.h"
#include "genome/GenomeDocument.h"

namespace tessaly {

std::string RecoveryText::Offer(const std::string& originPath) {
  const std::string genome = originPath.empty() ? std::string("an un-named genome") : "the genome '" + originPath + "'";
  return "Tessaly did not close properly last time. Unsaved changes to " + genome +
         " were kept.\r\n\r\nRecover them, or discard them for good?";
}

std::string RecoveryText::CannotWrite(const std::string& directory) {
  return "Tessaly cannot keep a recovery copy of the genome in '" + directory +
         "'. Save your changes often until this is put right.";
}

std::filesystem::path RecoveryKeeper::DefaultDirectory() {
  const QString overridden = qEnvironmentVariable("TESSALY_RECOVERY_DIR");
  if (!overridden.isEmpty()) return PathFromText(PathTextFromQString(overridden));
  const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  return PathFromText(PathTextFromQString(data)) / "recovery";
}

RecoveryKeeper::RecoveryKeeper(AppContext& context, GenomeCommands& commands, std::filesystem::path directory,
                               QObject* parent)
    : QObject(parent), context_(context), commands_(commands), recovery_(std::move(directory)) {
  timer_.setInterval(IntervalMs);
  connect(&timer_, &QTimer::timeout, this, &RecoveryKeeper::WriteCopy);
  connect(&context_.document, &GenomeDocument::modifiedChanged, this, &RecoveryKeeper::ModifiedChanged);
  connect(&context_.document.undoStack(), &QUndoStack::indexChanged, this, &RecoveryKeeper::RefreshCrashImage);
}

// Nobody keeps the crash image up to date any more.
RecoveryKeeper::~RecoveryKeeper() { CrashCopy::Clear(); }

bool RecoveryKeeper::OwnsCopy() {
  if (lock_ == nullptr) {
    const std::filesystem::path directory = recovery_.CopyPath().parent_path();
    std::error_code ignored;
    std::filesystem::create_directories(directory, ignored);
    lock_ = std::make_unique<QLockFile>(QStringFromPathText(PathText(directory / "recovery.lock")));
    lock_->setStaleLockTime(0);  // a lock whose process is gone is stale
    lock_->tryLock(0);
  }
  return lock_->isLocked();
}

void RecoveryKeeper::ModifiedChanged(bool modified) {
  std::unique_ptr<Genome> typed;
  const Genome* kept = GenomeToKeep(typed);
  if (modified) {
    SetCrashImage(kept);
    if (!timer_.isActive()) timer_.start();
    // What a crash copy needs besides the genome, ready before any crash.
    if (OwnsCopy()) recovery_.WriteCompanions(context_.document.captions(), commands_.DocumentPath());
    return;
  }
  // Saved, or back where the file is: nothing to recover but what open
  // windows may hold (after an undo; a save takes their values first).
  if (!windowsOpen_) timer_.stop();
  if (kept != nullptr) {
    Write(*kept);
    return;
  }
  SetCrashImage(nullptr);
  if (OwnsCopy()) recovery_.Remove();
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
  if (OwnsCopy()) recovery_.Remove();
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

void RecoveryKeeper::RefreshCrashImage() {
  std::unique_ptr<Genome> typed;
  SetCrashImage(GenomeToKeep(typed));
}

void RecoveryKeeper::SetCrashImage(const Genome* kept) {
  if (kept == nullptr || !OwnsCopy()) {
    CrashCopy::Clear();
    return;
  }
  const GenomeImageResult image = kept->SerialiseGenome();
  if (!image.fits) {
    CrashCopy::Clear();
    return;
  }
  CrashCopy::Update(image.image.data(), image.image.size());
}

void RecoveryKeeper::InstallCrashCopy() {
  if (OwnsCopy()) CrashCopy::Install(recovery_.CopyPath());
}

void RecoveryKeeper::WriteCopy() {
  std::unique_ptr<Genome> typed;
  if (const Genome* kept = GenomeToKeep(typed)) Write(*kept);
}

void RecoveryKeeper::Write(const Genome& kept) {
  if (!OwnsCopy()) return;
  // Typed values change no signal: the crash image takes them here.
  SetCrashImage(&kept);
  if (recovery_.Write(kept, context_.document.captions(), commands_.DocumentPath()) || warned_) return;
  // Said once a run: the work goes on without the safety net.
  warned_ = true;
  context_.prompts.ShowWarning(RecoveryText::CannotWrite(PathText(recovery_.CopyPath().parent_path())));
}

bool RecoveryKeeper::OfferRecovery() {
  if (!OwnsCopy()) return false;
  const std::optional<GenomeRecovery::Pending> pending = recovery_.Find();
  if (!pending) {
    recovery_.Remove();
    return false;
  }
  const int choice =
      context_.prompts.AskChoice(RecoveryText::Offer(pending->originPath), {RecoveryText::Recover, RecoveryText::Discard});
  if (choice == 1) {
    recovery_.Remove();
    return false;
  }
  // Closing the box without an answer keeps the copy: it is recovered, and
  // the user can still abandon it.
  return commands_.RecoverGenome(pending->genomePath, pending->originPath);
}

void RecoveryKeeper::CleanQuit() {
  timer_.stop();
  CrashCopy::Clear();
  // A run that never took the lock wrote no copy; one found there is another
  // run's, not offered yet, and stays for the next start.
  if (lock_ != nullptr && lock_->isLocked()) recovery_.Remove();
  lock_.reset();
}

}  // namespace tessaly
