#pragma once

#include <QObject>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/GenomeRecovery.h"

namespace tessaly {

class AppContext;
class Gene;
class Genome;
class GenomeMenuActions;

// Keeps a recovery copy of the genome while it has unsaved changes: written
// at the first change, a second after every change and every two minutes,
// and on a fatal signal as
// the genome, its captions and notes were at that moment. Values typed into
// open editor windows and not yet stored count as changes: the copy holds
// them too. Every running editor keeps its own copy. The next start offers
// each copy left behind; a save, an abandoned genome and a clean quit
// remove this run's copy.
class RecoveryKeeper : public QObject {
  Q_OBJECT

 public:
  static constexpr int IntervalMs = 2 * 60 * 1000;
  // A change is in the copy on the disk this long after the last of a run
  // of changes: a process killed outright (no handler runs) loses no more.
  static constexpr int SettleMs = 1000;

  RecoveryKeeper(AppContext& context, GenomeMenuActions& actions, std::filesystem::path directory,
                 QObject* parent = nullptr);
  ~RecoveryKeeper() override;

  // At start: the copies left by runs that did not end cleanly are offered
  // one after another ("Recover", "Discard") until one is recovered; the
  // others wait for the next start. True when a copy was recovered.
  bool OfferRecovery();
  // Writes the copy now if the genome has unsaved changes.
  void WriteCopy();
  // The values an open editor window holds for the gene and the gene lacks,
  // or nullptr (the editor protocol's).
  std::function<std::unique_ptr<Gene>(const Gene&)> uncommittedValues;
  // Editor windows were opened or the last one closed: while any is open the
  // copy is kept up to date also for what is typed into it.
  void EditorWindowsOpen(bool open);
  // A save to `path` begins (empty: it is over). The copy is written as
  // the save begins and, if still needed, as it ends; a copy made meanwhile
  // knows that a newer genome file may be this save's own.
  void Saving(const std::string& path);
  // The program ends cleanly: the copy goes.
  void CleanQuit();
  // A fatal signal writes the last state of a changed genome as the copy
  // (the running editor only; tests keep their signals to themselves).
  // False when no handler could be installed yet (it is installed once the
  // recovery folder can be had).
  bool InstallCrashCopy();

  const GenomeRecovery& Recovery() const { return recovery_; }
  QTimer& Timer() { return timer_; }
  QTimer& SettleTimer() { return settle_; }

  // Where copies are kept: $TESSALY_RECOVERY_DIR, else "recovery" in the
  // user's data directory.
  static std::filesystem::path DefaultDirectory();

 private:
  void ModifiedChanged(bool modified);
  // This run's slot in the recovery folder, taken when first needed. When
  // it cannot be had, `sayWhy` tells the user (once a run).
  bool Ready(bool sayWhy);
  // The crash handler, once it is wanted and the slot is there.
  void InstallCrashCopyIfWanted();
  void CannotKeep(const IoError& error);
  // Prepares the copy a fatal signal writes, or clears it.
  void RefreshCrashImage();
  // The same for a copy already made (nullptr: nothing to keep).
  void SetCrashImage(const RecoveryCopy* copy);
  // Writes the copy and prepares it as the crash image; false when it could
  // not be written.
  bool Write(const RecoveryCopy& copy);
  // The copy to keep: the document's genome, or a copy of it with the open
  // windows' values put in, with the captions and notes as they are now;
  // nothing when nothing is unsaved.
  std::optional<RecoveryCopy> CopyToKeep() const;
  // The genome a copy keeps (the typed one held in `typed`); nullptr when
  // nothing is unsaved.
  const Genome* GenomeToKeep(std::unique_ptr<Genome>& typed) const;

  AppContext& context_;
  GenomeMenuActions& actions_;
  GenomeRecovery recovery_;
  QTimer timer_;
  QTimer settle_;
  bool warned_ = false;
  bool crashCopyWanted_ = false;
  bool crashCopyInstalled_ = false;
  bool windowsOpen_ = false;
  std::string savingTo_;
};

namespace RecoveryText {
inline constexpr const char* Recover = "Recover";
inline constexpr const char* Discard = "Discard";
std::string Offer(const std::string& originPath);
// The file the copy belongs to was saved since the copy was made.
std::string OfferChanged(const std::string& originPath);
std::string CannotWrite(const std::string& directory, const IoError& error);
// Copies not offered because one was recovered.
std::string MoreWaiting(int count);
// A genome named at start waits while recovered changes are open.
std::string NotOpened(const std::string& path);
}  // namespace RecoveryText

}  // namespace tessaly
