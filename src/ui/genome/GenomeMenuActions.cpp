/*
 * Loading, recovering, saving, abandoning and starting a genome are carried out here by joining
 * the prompts, the file code, the document and the editor windows. Loads and recovery first pass
 * AbandonGenome, which may offer a save, and then fill the document inside its Replace under a
 * busy dialog, genome before captions. Saving commits the open windows before it writes anything.
 * documentPath_ links the commands: loading, recovering and saving set it, abandoning and a new
 * genome clear it, and SaveGenome asks for a name when it is empty.
 */
#include "genome/GenomeMenuActions.h"

#include <filesystem>
#include <system_error>

#include "PlatformText.h"
#include "app/AppContext.h"
#include "app/FileIO.h"
#include "app/Formatting.h"
#include "app/GenomeRecovery.h"
#include "app/MainStatusBar.h"
#include "app/ProcessingForm.h"
#include "app/StatusTexts.h"
#include "app/UserPrompts.h"
#include "captions/CaptionFile.h"
#include "captions/CaptionStore.h"
#include "genome/EditorProtocol.h"
#include "genome/GeneFactory.h"
#include "genome/GeneListPage.h"
#include "genome/GenomeDocument.h"
#include "genome/GenomeFile.h"

namespace tessaly {

namespace fs = std::filesystem;

namespace {

// The directory of the file named by the path, with its trailing separator.
std::string ParentDirectory(const std::string& path) {
  // parent_path drops the separator after the directory, so it is added again.
  return PathText(PathFromText(path).parent_path()) + static_cast<char>(fs::path::preferred_separator);
}

// The file's directory with its trailing separator: the chosen path
// without the file's own name.
std::string DirectoryOf(const FileChoice& choice) {
  const std::string& name = choice.fileName;
  const std::string& title = choice.fileTitle;
  // When the name ends in the title, cutting the title off leaves the directory: "genes/ant.gen"
  // with "ant.gen" gives 13 - 7 = 6 characters, "genes/". Otherwise the path is taken apart
  // instead.
  if (name.size() >= title.size() && name.compare(name.size() - title.size(), title.size(), title) == 0) {
    return name.substr(0, name.size() - title.size());
  }
  return ParentDirectory(name);
}

bool Cancelled(const FileChoice& choice) {
  // The bare pattern left in the name box counts as no choice, like an empty name or title.
  return choice.fileTitle.empty() || choice.fileName.empty() || choice.fileName == "*.gen";
}

}  // namespace

GenomeMenuActions::GenomeMenuActions(AppContext& context, EditorProtocol& protocol, QWidget& window,
                                     MainStatusBar& status)
    : context_(context), protocol_(protocol), window_(window), status_(status) {}

std::string GenomeMenuActions::InitialDirectory() {
  // The directory last used in a dialog or by an opened path comes first, then the installed
  // setting, then the program's own directory if that cannot be read.
  if (!context_.LastGenomeDirectory.empty()) return context_.LastGenomeDirectory;
  const std::string value = context_.registry.ReadInstallValue("Genetics Directory");
  if (value == RegistryAccess::Error) {
    context_.prompts.ShowError(RegistryAccess::DefaultingText());
    return PathText(context_.AppDirectory);
  }
  std::string directory;
  for (char c : value) {
    // The value ends at its first control character, such as a closing NUL. The cast matters where
    // char is signed: a byte of 233 would read as -23 and cut off a path at an accented letter.
    if (static_cast<unsigned char>(c) < 32) break;
    directory.push_back(c);
  }
  // The registry holds Windows-1252 text; the dialog wants the file name.
  return PathTextFromAnsi(directory);
}

bool GenomeMenuActions::OfferToSaveGenome() {
  const GenomeDocument& document = context_.document;
  // Nothing is taken from the windows yet: Cancel here must leave them and
  // the genome as they are. A save takes their values.
  const bool changed = document.IsModified() || protocol_.HasUncommittedValues();
  // True means the caller may go on. A genome without genes has nothing to save, so it asks
  // nothing even when changed.
  if (!changed || document.genome().GeneCount == 0) return true;
  const int answer = context_.prompts.AskUser(DocumentText::GenomeChanged, MessageCode::Ask);
  if (answer == Answer::No) return true;
  if (answer != Answer::Yes) return false;
  // After Yes, a cancelled file dialog or a failed write also returns false, so the caller does
  // not drop the genome.
  return SaveGenomeFile();
}

bool GenomeMenuActions::AbandonGenome() {
  GenomeDocument& document = context_.document;
  // A genome of at most one gene, such as a new one with just its genus gene, skips this question;
  // the offer to save can still follow.
  if (document.genome().GeneCount > 1 &&
      context_.prompts.AskUser(DocumentText::AbandonQuestion, MessageCode::Ask) != Answer::Yes) {
    return false;
  }
  // Both questions come before any window closes, so a refusal leaves everything in place, and a
  // save can still take values from the open windows.
  if (!OfferToSaveGenome()) return false;
  // Every editor window goes, including those of genes deleted while open:
  // they belong to the genome being abandoned.
  protocol_.CloseAllGeneWindows();
  // The windows are closed before this, since it destroys the genes they show.
  document.Abandon();
  documentPath_.clear();
  if (closeDocumentWindows) closeDocumentWindows();
  return true;
}

bool GenomeMenuActions::LoadGenomeFile() {
  if (!AbandonGenome()) return false;
  status_.SetFileStatus(StatusTexts::NoGenomeLoaded);

  const std::string path = ChooseGenomeFile(false);
  // The former genome is already gone, so cancelling the dialog leaves an empty document.
  if (path.empty()) return false;
  if (!LoadGenomeFrom(path)) return false;
  TakeFileName(path);
  return true;
}

FileDialogRequest GenomeMenuActions::GenomeFileRequest(const char* title, int flags) {
  FileDialogRequest request;
  request.initialDirectory = InitialDirectory();
  request.defaultExtension = DocumentText::GenomeExtension;
  request.filter = DocumentText::GenomeFilter;
  request.title = title;
  request.flags = flags;
  return request;
}

std::string GenomeMenuActions::ChooseGenomeFile(bool forSaving) {
  const FileDialogRequest request = forSaving ? GenomeFileRequest(DocumentText::SaveTitle, DocumentText::SaveFlags)
                                              : GenomeFileRequest(DocumentText::OpenTitle, DocumentText::OpenFlags);
  const FileChoice choice =
      forSaving ? context_.prompts.ChooseSaveFile(request) : context_.prompts.ChooseOpenFile(request);
  if (Cancelled(choice)) return {};
  // Remembered only after a real choice; a cancelled dialog keeps the earlier directory.
  context_.LastGenomeDirectory = DirectoryOf(choice);
  return choice.fileName;
}

bool GenomeMenuActions::OpenGenomeFile(const std::string& path) {
  if (!AbandonGenome()) return false;
  status_.SetFileStatus(StatusTexts::NoGenomeLoaded);
  // No dialog ran to set the directory, so it comes from the path, and it stays set even if the
  // load fails.
  context_.LastGenomeDirectory = ParentDirectory(path);
  if (!LoadGenomeFrom(path)) return false;
  TakeFileName(path);
  return true;
}

// Fills the document from a recovery copy instead of a file. Replace leaves the history clean, so
// resetClean has to come after it; from then on IsModified stays true, even when later steps are
// undone, until a save marks a clean state.
bool GenomeMenuActions::RecoverGenome(const RecoveryCopy& copy, const std::string& originPath) {
  if (!AbandonGenome()) return false;
  const bool loaded = LoadUnderBusyDialog([&](Genome& genome, CaptionTable& captions, ProcessingForm& busy) {
    genome.Clear();
    genome.LoadImage(copy.genome.data(), copy.genome.size());
    busy.ShowBusy();
    context_.prompts.Show(genome.ParseGenome(&busy).messages);
    // The copy's own captions and notes, never those of a file beside it;
    // only a copy of an earlier version may have none, and takes those its
    // genome file has.
    if (!copy.captions.empty()) {
      (void)CaptionFile::Parse(copy.captions.data(), copy.captions.size(), captions);
    } else if (!copy.originPath.empty()) {
      LoadCaptions(copy.originPath, genome, captions);
    }
    return true;
  });
  if (!loaded) return false;
  ShowSpaceRemaining(false);
  // A later SaveGenome writes to this path without asking, or asks for a name when it is empty.
  // TakeFileName is not used, so genomeFileUsed is not told of a file that was not itself opened.
  documentPath_ = originPath;
  status_.SetFileStatus(originPath.empty() ? StatusTexts::UnnamedGenome : originPath);
  // The recovered changes are not in any file the user saved.
  context_.document.undoStack().resetClean();
  return true;
}

void GenomeMenuActions::TakeFileName(const std::string& path) {
  documentPath_ = path;
  status_.SetFileStatus(path);
  if (genomeFileUsed) genomeFileUsed(path);
}

// Replace's filler returns nothing, so the outcome of `load` is carried out through `loaded`. When
// it is false the former contents are gone all the same, because Replace clears them before
// calling the filler.
bool GenomeMenuActions::LoadUnderBusyDialog(const std::function<bool(Genome&, CaptionTable&, ProcessingForm&)>& load) {
  bool loaded = false;
  ProcessingForm busy(window_.window());
  context_.document.Replace([&](Genome& genome, CaptionTable& captions) {
    loaded = load(genome, captions, busy);
    if (loaded && busy.isVisible()) {
      busy.SetProgress(0);
      ProcessingForm::ProcessPendingEvents();
      ProcessingForm::ProcessPendingEvents();
    }
  });
  // The gene list was rebuilt as the document took the genome, under the
  // busy dialog.
  return loaded;
}

bool GenomeMenuActions::LoadGenomeFrom(const std::string& path) {
  const bool loaded = LoadUnderBusyDialog([&](Genome& genome, CaptionTable& captions, ProcessingForm& busy) {
    const GenomeFile::LoadResult result = GenomeFile::Load(path, genome, &busy, [&] {
      busy.ShowBusy();
      status_.SetFileStatus(StatusTexts::Processing);
    });
    // Shown before the status is tested, so the user also sees the messages of a load that failed.
    context_.prompts.Show(result.messages);
    if (result.status == GenomeFile::LoadStatus::NotLoaded) return false;
    // The captions come second because the store works with the genome just read. They do not
    // affect the result: a genome counts as loaded whatever becomes of its captions.
    LoadCaptions(path, genome, captions);
    return true;
  });
  if (!loaded) return false;
  status_.SetFileStatus(path);
  // Has to follow Replace, which sets the measured length last. It also overwrites the caption
  // text LoadCaptions left in panel 2. False keeps the length of the loaded image instead of
  // measuring again.
  ShowSpaceRemaining(false);
  return true;
}

void GenomeMenuActions::LoadCaptions(const std::string& path, const Genome& genome, CaptionTable& captions) {
  CaptionStore store(captions, genome, context_.prompts);
  store.appDirectory = context_.AppDirectory;
  store.setStatusPanel2 = [this](const std::string& text) { status_.SetPanel2(text); };
  // With default captions forced, the species captions are used instead of those belonging to the
  // path. SaveCaptions tests the same preference, so the two must change together, or a save would
  // write to a different place than the load read from.
  if (!context_.registry.prefs.ForcesDefaultCaptions()) {
    status_.SetPanel2(DocumentText::NormalCaptions);
    store.LoadGenomeCaptions(path);
  } else {
    status_.SetPanel2(DocumentText::ForcingDefaultCaptions);
    store.LoadSpeciesCaptions();
  }
}

bool GenomeMenuActions::SaveCaptions(const std::string& path) {
  const GenomeDocument& document = context_.document;
  CaptionStore store(document.captions(), document.genome(), context_.prompts);
  store.appDirectory = context_.AppDirectory;
  store.setStatusPanel2 = [this](const std::string& text) { status_.SetPanel2(text); };
  if (!context_.registry.prefs.ForcesDefaultCaptions()) {
    status_.SetPanel2(DocumentText::NormalCaptions);
    return store.SaveGenomeCaptions(path);
  }
  status_.SetPanel2(DocumentText::ForcingDefaultCaptions);
  return store.SaveSpeciesCaptions();
}

bool GenomeMenuActions::SaveGenomeFile() {
  const std::string path = ChooseGenomeFile(true);
  // A cancelled dialog gives an empty path and counts as not saved, which stops
  // OfferToSaveGenome's caller too.
  return !path.empty() && SaveGenomeTo(path);
}

bool GenomeMenuActions::SaveGenome() {
  if (documentPath_.empty()) return SaveGenomeFile();
  return SaveGenomeTo(documentPath_);
}

bool GenomeMenuActions::SaveGenomeTo(const std::string& path) {
  GenomeDocument& document = context_.document;
  // What the open windows show is what is written.
  protocol_.CommitOpenWindows();
  // The callback hears the path before writing starts and an empty string when it is over.
  // SaveOver sends the latter from its destructor, so the early return after a failed write sends
  // it as well.
  if (savingTo) savingTo(path);
  struct SaveOver {
    const std::function<void(const std::string&)>& tell;
    ~SaveOver() {
      if (tell) tell(std::string());
    }
  } over{savingTo};
  // A genome too large for the image is never written cut short.
  const GenomeFile::WriteResult written = GenomeFile::Write(path, document.genome());
  context_.prompts.Show(written.messages);
  // After a failed write the captions and lists are left alone, the document stays modified and
  // keeps its former path.
  if (!written.written) return false;
  const bool captionsSaved = SaveCaptions(path);
  context_.poses.SavePoseList(context_.AppDirectory, context_.prompts);
  context_.chemicals.SaveChemicalList(context_.AppDirectory, context_.prompts);
  // Saved means everything the save writes for the genome was written: with
  // its captions missing, the genome still differs from what is on disk.
  if (captionsSaved) document.MarkSaved();
  // The path is taken even if the captions failed, because the genome file itself was written. The
  // call then still returns false and the document is not marked as saved, so a later abandon
  // offers to save again if there are changes.
  TakeFileName(path);
  ShowSpaceRemaining(false);
  return captionsSaved;
}

void GenomeMenuActions::NewGenome() {
  // Nothing is asked here and Replace drops the current genome at once, so a caller that wants to
  // offer a save must go through AbandonGenome first.
  context_.breakdown.Reset();
  const Gene* genus = nullptr;
  context_.document.Replace([&](Genome& genome, CaptionTable& captions) {
    genus = CreateNewGenome(genome, captions, context_.prompts);
  });
  // The editor opens after Replace has announced the new genome; the pointer stays null when no
  // genus gene was made.
  if (genus != nullptr) protocol_.OpenView(*genus);
  documentPath_.clear();
  status_.SetFileStatus(StatusTexts::UnnamedGenome);
}

void GenomeMenuActions::ShowSpaceRemaining(bool recompute) {
  GenomeDocument& document = context_.document;
  if (recompute) {
    // Values still held in open windows are committed first, so that the new measurement includes
    // them.
    protocol_.CommitOpenWindows();
    document.Remeasure();
  }
  status_.SetPanel2(StatusTexts::SpaceRemaining(document.MeasuredLength()));
}

}  // namespace tessaly
