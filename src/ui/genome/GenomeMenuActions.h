#pragma once

#include <functional>
#include <string>

#include "app/UserPrompts.h"

class QWidget;

namespace tessaly {

class AppContext;
class CaptionTable;
class Genome;
class EditorProtocol;
class MainStatusBar;
class ProcessingForm;
struct RecoveryCopy;

// The file commands of the genome document as the menus call them: load,
// save, new genome, abandon, and the space readout of the status bar. (The
// undo commands that change the document are in genome/commands/.)
class GenomeMenuActions {
 public:
  // The busy dialog of a load stands over `window`.
  GenomeMenuActions(AppContext& context, EditorProtocol& protocol, QWidget& window, MainStatusBar& status);

  // Closes the windows that belong to the open genome besides the gene
  // editors (the new-gene dialog, the chromosome map); run when the genome
  // is abandoned.
  std::function<void()> closeDocumentWindows;
  // Told the path a save is about to write the genome to, and an empty path
  // once the save is over (written or not).
  std::function<void(const std::string&)> savingTo;
  // Told the path of every genome file read or written (the recent list).
  std::function<void(const std::string&)> genomeFileUsed;

  // "Load Genome": true when a file was read.
  bool LoadGenomeFile();
  // Loads the named file as "Load Genome" loads the chosen one (the current
  // genome abandoned first): true when it was read.
  bool OpenGenomeFile(const std::string& path);
  // Loads the recovery copy of a genome with its captions and notes (the
  // current one abandoned first); the genome then belongs to originPath
  // (none when empty) and counts as changed. True when the copy was read.
  bool RecoverGenome(const RecoveryCopy& copy, const std::string& originPath);
  // "Save Genome As": true when the genome file and its captions were
  // written. Only then does the genome count as saved: a failed caption
  // file leaves it marked as changed, so it is still offered for saving.
  bool SaveGenomeFile();
  // "Save Genome": writes to the file the genome came from or was last saved
  // as, with the steps of "Save Genome As"; a genome without a file asks for
  // a name.
  bool SaveGenome();
  // The file the open genome came from or was last saved as; empty for a new
  // genome or none.
  const std::string& DocumentPath() const { return documentPath_; }
  // True when the user agreed or nothing needed asking; the genome is then
  // empty. A changed genome is offered for saving first.
  bool AbandonGenome();
  // Asks "The genome has changed. Save changes?" when the genome differs from
  // the last load or save (the open windows' values taken first): Yes saves
  // through "Save Genome As", No goes on. False when the user cancelled or
  // the save did not happen.
  bool OfferToSaveGenome();
  // A genome of one genus gene, its editor open.
  void NewGenome();
  // Status panel 2: "<p>% genome space remaining" of the document's measured
  // length; with recompute the open windows' values are taken and the genome
  // is measured again first.
  void ShowSpaceRemaining(bool recompute);

  // The directory the genome file dialogs start in.
  std::string InitialDirectory();
  // A genome file dialog: its title and flags, the genome files' filter and
  // extension, starting in InitialDirectory().
  FileDialogRequest GenomeFileRequest(const char* title, int flags);

 private:
  // The genome file dialog, for opening or for saving; the chosen file's
  // directory is remembered. Empty when the user cancelled.
  std::string ChooseGenomeFile(bool forSaving);
  void LoadCaptions(const std::string& path, const Genome& genome, CaptionTable& captions);
  // True when the caption file was written.
  bool SaveCaptions(const std::string& path);
  bool LoadGenomeFrom(const std::string& path);
  // Puts the genome and captions the `load` gives into the document under
  // the busy dialog; false when it gave none.
  bool LoadUnderBusyDialog(const std::function<bool(Genome&, CaptionTable&, ProcessingForm&)>& load);
  bool SaveGenomeTo(const std::string& path);
  // The genome now belongs to the file: "Save Genome" writes there, the
  // status shows it and the recent list has it first.
  void TakeFileName(const std::string& path);

  AppContext& context_;
  EditorProtocol& protocol_;
  QWidget& window_;
  MainStatusBar& status_;
  std::string documentPath_;
};

namespace DocumentText {
inline constexpr const char* GenomeFilter = "Splendra (*.gen)|*.gen";
inline constexpr const char* GenomeExtension = "gen";
inline constexpr const char* OpenTitle = "Open Genome File";
inline constexpr const char* SaveTitle = "Save Genome File As";
inline constexpr int OpenFlags = 4104;
inline constexpr int SaveFlags = 2058;
inline constexpr const char* NormalCaptions = "(Normal Captions)";
inline constexpr const char* ForcingDefaultCaptions = "(FORCING DEFAULT CAPTIONS)";
inline constexpr const char* AbandonQuestion = "This operation will abandon the existing genome. Sure?";
inline constexpr const char* NoGenomeToSave = "No genome to save!";
inline constexpr const char* GenomeChanged = "The genome has changed. Save changes?";
}  // namespace DocumentText

}  // namespace tessaly
