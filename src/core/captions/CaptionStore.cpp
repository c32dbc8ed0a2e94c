/*
 * Connects the caption table to its files: it works out which file a command means, reads or
 * writes it, and turns an error into a prompt. The loads meet in ReadCaptionFile and the saves in
 * WriteCaptionFile. Both take the path to show and the path on disk, and an empty disk path means
 * that the genome has no species. A save goes through KeepIfDamaged before it writes, so an
 * unreadable file is copied while its bytes are still there.
 */
#include "captions/CaptionStore.h"

#include <cerrno>
#include <iterator>

#include "app/DamagedFile.h"
#include "app/FileIO.h"
#include "app/Formatting.h"
#include "app/UserPrompts.h"
#include "captions/CaptionFile.h"
#include "captions/CaptionTable.h"
#include "genome/Genome.h"
#include "genome/clsSpecies.h"

namespace tessaly {

namespace fs = std::filesystem;

namespace {

constexpr const char* GenomeExtension = ".gen";
constexpr const char* CaptionExtension = ".gno";

// The extension must be ".gen" exactly, in lower case.
bool EndsInGenomeExtension(const std::string& path) {
  // The size test comes first so that the subtraction in the comparison cannot wrap. "a.gen"
  // passes, "a.GEN" does not.
  const std::string extension = GenomeExtension;
  return path.size() >= extension.size() && path.compare(path.size() - extension.size(), extension.size(), extension) == 0;
}

// Where a caption file of that path is on disk: an existing file whose name
// differs only in case is the same file.
fs::path OnDisk(const fs::path& directory, const std::string& name) { return FindIgnoringCase(directory, name); }

// Only the last part of the path is matched without regard to case; the directory is used as
// given.
fs::path OnDisk(const std::string& path) {
  const fs::path p = PathFromText(path);
  return FindIgnoringCase(p.parent_path(), PathText(p.filename()));
}

IoError NoSpecies() {
  return IoError{ENOENT, "The genome has no genus gene in its first slot, so it has no species caption file"};
}

}  // namespace

// The table is held twice, once for loads to fill and once for saves to read. The store keeps
// references, so table, genome and prompts must outlive it.
CaptionStore::CaptionStore(CaptionTable& table, const Genome& genome, UserPrompts& prompts)
    : writable_(&table), table_(table), genome_(genome), prompts_(prompts) {}

CaptionStore::CaptionStore(const CaptionTable& table, const Genome& genome, UserPrompts& prompts)
    : writable_(nullptr), table_(table), genome_(genome), prompts_(prompts) {}

std::string CaptionStore::SpeciesCaptionFileName() const {
  // The cast gives null both for an empty slot and for a gene of another kind, so either one means
  // no species.
  const auto* genus = dynamic_cast<const clsSpecies*>(genome_.Slot(0));
  if (genus == nullptr || genus->Genus >= std::size(SpeciesNames)) return {};
  return std::string(SpeciesNames[genus->Genus]) + ".GNO";
}

// Without a species there is no file name to show: the texts say which
// file it would have been instead.
void CaptionStore::ReadCaptionFile(const std::string& shownPath, const fs::path& path) {
  // This comes before the path test, so a store made for saving shows no error either.
  if (writable_ == nullptr) return;
  if (path.empty()) {
    const IoError error = NoSpecies();
    prompts_.ShowRunError(error.number, error.description, "Error reading the species caption file");
    return;
  }
  // The error is shown but the table is not rolled back: a file that counts 20 entries and breaks
  // off inside entry 7 leaves entries 0 to 6 in use.
  if (const IoError error = CaptionFile::Read(path, *writable_)) {
    prompts_.ShowRunError(error.number, error.description, ReadErrorText(shownPath));
  }
}

bool CaptionStore::KeepIfDamaged(const std::string& shownPath, const fs::path& path) {
  // Only a regular file is read; anything else in the way is refused by the
  // write itself.
  std::error_code statusError;
  // A missing file is not a regular file either, so a first save passes here.
  if (!fs::is_regular_file(path, statusError)) return true;
  // The trial read fills a table of its own, because table_ holds the captions about to be saved.
  CaptionTable scratch;
  if (!CaptionFile::Read(path, scratch)) return true;
  const KeptCopy kept = KeepDamagedCopy(path);
  if (kept.error) {
    prompts_.ShowRunError(kept.error.number,
                          "The damaged caption file could not be kept beside it: " + kept.error.description,
                          SaveErrorText(shownPath));
    // This answer stops WriteCaptionFile before it touches the file.
    return false;
  }
  prompts_.ShowInfo(DamagedKeptText(shownPath, PathText(kept.copy)));
  return true;
}

bool CaptionStore::WriteCaptionFile(const std::string& shownPath, const fs::path& path) {
  if (path.empty()) {
    const IoError error = NoSpecies();
    prompts_.ShowRunError(error.number, error.description, "Error saving the species caption file");
    return false;
  }
  if (!KeepIfDamaged(shownPath, path)) return false;
  // An error can also mean that the file was written without some overlong texts; that still
  // counts as a failed save.
  if (const IoError error = CaptionFile::Write(path, table_)) {
    prompts_.ShowRunError(error.number, error.description, SaveErrorText(shownPath));
    return false;
  }
  return true;
}

fs::path CaptionStore::SpeciesCaptionPath() const {
  const std::string name = SpeciesCaptionFileName();
  // The empty path is what ReadCaptionFile and WriteCaptionFile recognise as "no species".
  return name.empty() ? fs::path{} : OnDisk(appDirectory, name);
}

void CaptionStore::LoadGenomeCaptions(const std::string& genomePath) {
  if (!EndsInGenomeExtension(genomePath)) {
    prompts_.ShowError("Can't load unique caption file: bad genome filename");
    return;
  }
  // The optional holds a value here, since GenomeCaptionPath makes the same extension test.
  const std::string path = *GenomeCaptionPath(genomePath);
  const fs::path onDisk = OnDisk(path);
  // Only a caption file that is not there at all is replaced by the species
  // file; anything else in its place (a folder, a named pipe, a link that
  // leads nowhere it may go) is reported as the genome's caption file.
  std::error_code existsError;
  if (!fs::exists(onDisk, existsError) && !existsError) {
    const std::string species = SpeciesCaptionFileName();
    // The callback may be unset, and calling an empty std::function throws.
    if (setStatusPanel2) setStatusPanel2("(No unique: Using default '" + species + "')");
    ReadCaptionFile(species, SpeciesCaptionPath());
    return;
  }
  ReadCaptionFile(path, onDisk);
}

void CaptionStore::LoadSpeciesCaptions() { ReadCaptionFile(SpeciesCaptionFileName(), SpeciesCaptionPath()); }

bool CaptionStore::SaveGenomeCaptions(const std::string& genomePath) {
  if (!EndsInGenomeExtension(genomePath)) {
    prompts_.ShowError("Can't save unique caption file: bad genome filename");
    return false;
  }
  const std::string path = *GenomeCaptionPath(genomePath);
  // The target is the genome's own file even when the captions were loaded from the species file.
  return WriteCaptionFile(path, OnDisk(path));
}

bool CaptionStore::SaveSpeciesCaptions() {
  return WriteCaptionFile(SpeciesCaptionFileName(), SpeciesCaptionPath());
}

void CaptionStore::MakeSpeciesCaptionFile() {
  if (genome_.GeneCount == 0) {
    prompts_.ShowInfo("No genome/caption file loaded.");
    return;
  }
  const std::string fileName = SpeciesCaptionFileName();
  // Drops ".GNO". Without a species the name is empty; the question is still asked, and a Yes then
  // leads to the "no genus gene" error.
  const std::string name = fileName.size() >= 4 ? fileName.substr(0, fileName.size() - 4) : std::string{};
  const std::string question = std::string("This will overwrite the default caption file for ") + "species '" + name +
                               "'." + CrLf + "Are you sure you wish " + "to do this?";
  // The result can be dropped because a failed save has already been reported.
  if (prompts_.AskUser(question, MessageCode::Ask) == Answer::Yes) SaveSpeciesCaptions();
}

std::optional<std::string> CaptionStore::GenomeCaptionPath(const std::string& genomePath) {
  if (!EndsInGenomeExtension(genomePath)) return std::nullopt;
  return genomePath.substr(0, genomePath.size() - std::string(GenomeExtension).size()) + CaptionExtension;
}

std::string CaptionStore::ReadErrorText(const std::string& path) { return "Error reading caption file '" + path + "'"; }

std::string CaptionStore::SaveErrorText(const std::string& path) { return "Error saving caption file " + path; }

std::string CaptionStore::DamagedKeptText(const std::string& path, const std::string& copy) {
  return "The caption file " + path + " could not be read whole. Before it was replaced, it was kept as " + copy +
         ".";
}

}  // namespace tessaly
