#pragma once

#include <QObject>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>

#include "genome/GenomeRecovery.h"

class QLockFile;

namespace tessaly {

class AppContext;
class Gene;
class Genome;
class GenomeCommands;

// Keeps a recovery copy of the genome while it has unsaved changes, written
// every two minutes, so that an editor that does not end cleanly loses at
// most that much work. Values typed into open editor windows and not yet
// stored count as changes: the copy holds them too. The next start offers
// the copy back; a save, an abandoned genome and a clean quit remove it.
class RecoveryKeeper : public QObject {
  Q_OBJECT

 public:
  static constexpr int IntervalMs = 2 * 60 * 1000;

  RecoveryKeeper(AppContext& context, GenomeCommands& commands, std::filesystem::path directory,
                 QObject* parent = nullptr);
  ~RecoveryKeeper() override;

  // At start: a copy newer than its genome is offered ("Recover",
  // "Discard"). True when a copy was recovered.
  bool OfferRecovery();
  // Writes the copy now if the genome has unsaved changes.
  void WriteCopy();
  // The values an open editor window holds for the gene and the gene lacks,
  // or nullptr (the editor protocol's).
  std::function<std::unique_ptr<Gene>(const Gene&)> uncommittedValues;
  // Editor windows were opened or the last one closed: while any is open the
  // copy is kept up to date also for what is typed into it.
  void EditorWindowsOpen(bool open);
  // The program ends cleanly: the copy goes.
  void CleanQuit();
  // A fatal signal writes the last state of a changed genome as the copy
  // (the running editor only; tests keep their signals to themselves).
  void InstallCrashCopy();

  const GenomeRecovery& Recovery() const { return recovery_; }
  QTimer& Timer() { return timer_; }

  // Where copies are kept: $TESSALY_RECOVERY_DIR, else "recovery" in the
  // user's data directory.
  static std::filesystem::path DefaultDirectory();

 private:
  void ModifiedChanged(bool modified);
  // Only one running editor keeps the copy: a second one started meanwhile
  // neither offers it nor writes over it.
  bool OwnsCopy();
  // Prepares the image a fatal signal writes, or clears it.
  void RefreshCrashImage();
  // The same for a genome to keep already found (nullptr: nothing to keep).
  void SetCrashImage(const Genome* kept);
  // Writes the copy of the genome to keep, and its crash image.
  void Write(const Genome& kept);
  // The genome a copy keeps: the document's, or a copy of it with the open
  // windows' values put in (held in `typed`); nullptr when nothing is unsaved.
  const Genome* GenomeToKeep(std::unique_ptr<Genome>& typed) const;

  AppContext& context_;
  GenomeCommands& commands_;
  GenomeRecovery recovery_;
  QTimer timer_;
  bool warned_ = false;
  bool windowsOpen_ = false;
  std::unique_ptr<QLockFile> lock_;
};

namespace RecoveryText {
inline constexpr const char* Recover = "Recover";
inline constexpr const char* Discard = "Discard";
std::string Offer(const std::string& originPath);
std::string CannotWrite(const std::string& directory);
}  // namespace RecoveryText

}  // namespace tessaly
