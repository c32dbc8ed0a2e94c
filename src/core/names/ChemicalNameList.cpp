/*
 * Manages the chemical names and captions in memory and exports the names to Kindlewood's own
 * file. Most commands first check the slot, then prompt, and change the table and set
 * ChemicalListChanged only once the user has answered; the shared NameTable base does the loading,
 * saving and counting. Whether a slot is free is not stored anywhere: it follows from its name,
 * which reads as a number above 0 when the slot is unused. Installing works from the names in
 * memory, whether or not they have been saved, and leaves the table and its change flag alone.
 */
#include "names/ChemicalNameList.h"

#include <system_error>

#include "app/Cp1252.h"
#include "app/FileIO.h"
#include "app/Formatting.h"
#include "app/UserPrompts.h"
#include "names/NameListFile.h"
#include "settings/RegistryAccess.h"

namespace tessaly {

namespace fs = std::filesystem;

namespace {

// The initialisers are positional and must follow the field order of NameListFiles. NameTable
// keeps a pointer to this object, so it has to outlive every list.
constexpr NameListFiles ChemicalFiles{"chemicals.txt",
                                      "Chemicals.txt",
                                      "chemicals.def",
                                      "Could not find 'chemicals.txt', using numeric substitutes.",
                                      "Error reading chemical list",
                                      "Error saving chemical names",
                                      "Error resetting chemicals to defaults\n\rData may have been lost."};
constexpr const char* InstallFileName = "allchemicals.str";
constexpr const char* BackupFileName = "chemicals.bak";

// allchemicals.str holds each name behind a one-byte length.
constexpr std::size_t MaxInstallNameLength = 255;

// The numeric substitutes: "<none>" for chemical 0, the plain number for the rest.
void SetChemicalSubstitutes(std::array<std::string, ChemicalNameList::EntryCount>& names) {
  // This text does not read as a number above 0, so chemical 0 does not look like a free slot.
  names[0] = "<none>";
  // Slot 7 becomes "7", which reads as 7 and so marks the slot free. The loop ends at 255; entry
  // 256 is left as it was.
  for (int i = 1; i < ChemicalNameList::ChemicalCount; ++i) names[static_cast<std::size_t>(i)] = PlainDecimal(i);
}

}  // namespace

// The base constructor runs the substitutes at once, so the names are usable before any file has
// been loaded.
ChemicalNameList::ChemicalNameList() : NameTable(ChemicalFiles, SetChemicalSubstitutes) {}

void ChemicalNameList::LoadChemicalList(const fs::path& appDirectory, UserPrompts& prompts) {
  LoadTable(appDirectory, prompts);
}

// True also covers the case where a damaged file was left alone because the list had not been
// changed since the failed load.
bool ChemicalNameList::SaveChemicalList(const fs::path& appDirectory, UserPrompts& prompts) {
  return SaveTable(appDirectory, ChemicalListChanged, prompts);
}

// Chemical 0 is never free.
std::string ChemicalNameList::CountText() const { return CountTextFor(1, " chemical(s) in use"); }

std::vector<std::string> ChemicalNameList::PickerNames() const {
  // Stops before entry 256, which is kept for the list file and not offered for picking.
  return {Names.begin(), Names.begin() + ChemicalCount};
}

// The selection check has to come first: with slot -1 the cast to an unsigned index below would
// point far outside the array. Once this returns true, callers may index Names and Descriptions
// directly.
bool ChemicalNameList::IsNamedChemical(int slot, const char* zeroText, const char* freeText,
                                       UserPrompts& prompts) const {
  if (!IsSelected(slot, prompts)) return false;
  if (slot == 0) {
    prompts.ShowError(zeroText);
    return false;
  }
  if (IsFreeChemicalSlot(Names[static_cast<std::size_t>(slot)])) {
    prompts.ShowError("Chemical" + WithLeadingBlank(slot) + freeText);
    return false;
  }
  return true;
}

// Both answers are collected before either is stored, so cancelling the caption also drops the
// name already typed. Accepting the suggested "<un-named chemical>" still occupies the slot, since
// that text reads as 0. The caller must pass a valid slot; it is not checked here.
bool ChemicalNameList::AskAndStoreNew(int slot, UserPrompts& prompts) {
  std::string name = prompts.InputBox("Enter a name for chemical" + WithLeadingBlank(slot), "Name new Chemical",
                                      "<un-named chemical>");
  if (name.empty()) return false;
  std::string caption = prompts.InputBox("Enter a caption for chemical" + WithLeadingBlank(slot),
                                         "Caption for new Chemical", "<no-caption>");
  if (caption.empty()) return false;
  Names[Index(slot)] = std::move(name);
  Descriptions[Index(slot)] = std::move(caption);
  ChemicalListChanged = true;
  return true;
}

// Takes the lowest free slot: with 1 to 4 named and slot 5 still called "5", the new chemical
// becomes number 5. The search starts at 1 because chemical 0 is reserved.
bool ChemicalNameList::Add(UserPrompts& prompts) {
  int slot = -1;
  for (int i = 1; i < ChemicalCount; ++i) {
    if (IsFreeChemicalSlot(Names[static_cast<std::size_t>(i)])) {
      slot = i;
      break;
    }
  }
  if (slot < 0) {
    prompts.ShowError("No chemical slots left, delete un-used chemicals");
    return false;
  }
  return AskAndStoreNew(slot, prompts);
}

bool ChemicalNameList::AddHere(int slot, UserPrompts& prompts) {
  if (!IsSelected(slot, prompts)) return false;
  if (slot == 0) {
    prompts.ShowError("You cannot add over chemical 0");
    return false;
  }
  const std::string& current = Names[static_cast<std::size_t>(slot)];
  // A name such as "Water" reads as 0 and needs the user's consent, while a substitute such as
  // "12" reads as 12 and goes straight to the prompts.
  if (ReadNameAsNumber(current) == 0.0) {
    if (prompts.AskUser("Are you sure you wish to write over '" + current + "'", MessageCode::Ask) != Answer::Yes) {
      return false;
    }
  }
  return AskAndStoreNew(slot, prompts);
}

bool ChemicalNameList::EditDescription(int slot, UserPrompts& prompts) {
  if (!IsNamedChemical(slot, "You cannot edit the description for chemical 0", " is empty and the caption cannot be edited", prompts)) return false;
  std::string& description = Descriptions[Index(slot)];
  // The current caption is both the suggested text and the target; it is replaced only after the
  // box has returned. An empty answer counts as cancelled, so a caption cannot be blanked this
  // way.
  return AskAndStore(description, "Edit Caption '" + description + "'", "Edit Chemical Caption", description,
                     ChemicalListChanged, prompts);
}

bool ChemicalNameList::Rename(int slot, UserPrompts& prompts) {
  if (!IsNamedChemical(slot, "You cannot rename chemical 0", " is empty and cannot be renamed", prompts)) return false;
  std::string& name = Names[Index(slot)];
  return AskAndStore(name, "Rename Chemical '" + name + "'", "Rename Chemical", name, ChemicalListChanged, prompts);
}

bool ChemicalNameList::Delete(int slot, UserPrompts& prompts) {
  if (!IsNamedChemical(slot, "You cannot delete chemical 0", " is already deleted", prompts)) return false;
  // The name goes back to the plain number, so deleting chemical 12 leaves "12" and Add can hand
  // out the slot again.
  return ConfirmAndDelete(slot, ChemicalListChanged, prompts);
}

void ChemicalNameList::SaveCommand(const fs::path& appDirectory, UserPrompts& prompts) {
  SaveCommandFor(appDirectory, ChemicalListChanged, prompts);
}

bool ChemicalNameList::Reset(const fs::path& appDirectory, UserPrompts& prompts) {
  return ResetTable(appDirectory, "Are you sure you wish to reset the chemical list?", prompts);
}

// Lengths are counted in bytes. One byte holds at most 255; a length of 256 would be stored as 0,
// and the name's characters would then be taken for the lengths of the following entries.
int ChemicalNameList::OverlongInstallName() const {
  for (int i = 0; i < ChemicalCount; ++i) {
    if (Names[static_cast<std::size_t>(i)].size() > MaxInstallNameLength) return i;
  }
  return -1;
}

std::vector<std::uint8_t> ChemicalNameList::InstallFileBytes() const {
  // Makes the narrowing cast below lossless. An empty result can only mean a name that does not
  // fit, because even 256 empty names give 258 bytes: the two leading ones and a zero length for
  // each.
  if (OverlongInstallName() >= 0) return {};
  std::vector<std::uint8_t> bytes{0x00, 0x01};
  for (int i = 0; i < ChemicalCount; ++i) {
    const std::string& name = Names[static_cast<std::size_t>(i)];
    bytes.push_back(static_cast<std::uint8_t>(name.size()));
    bytes.insert(bytes.end(), name.begin(), name.end());
  }
  return bytes;
}

// Everything that can refuse the command, namely the user's consent, the registry lookup and the
// name lengths, comes before the first file operation. Captions are not part of the exported file.
void ChemicalNameList::Install(RegistryAccess& registry, UserPrompts& prompts) const {
  if (prompts.AskUser(std::string("This will install the currently loaded chemical list") + LfCr +
                          "into Kindlewood. Kindlewood's existing list will be lost. Are you sure?",
                      MessageCode::Ask) != Answer::Yes) {
    return;
  }
  const std::string mainDirectory = registry.ReadInstallValue("Main Directory");
  if (mainDirectory == RegistryAccess::Error) {
    prompts.ShowError(std::string("Error reading registry key -- ensure Kindlewood") + CrLf +
                      "is installed on this system.");
    return;
  }
  // Refuse before anything in Kindlewood's directory is touched: a name
  // longer than its one-byte length would make the whole file unreadable.
  const int overlong = OverlongInstallName();
  if (overlong >= 0) {
    prompts.ShowError("The name of chemical" + WithLeadingBlank(overlong) + " is longer than 255 characters." + CrLf +
                      "Shorten it before installing the chemical list.");
    return;
  }
  // The registry holds Windows-1252 text: the directory is named by its characters.
  const fs::path directory = PathFromAnsi(RegistryAccess::NormaliseDirectory(mainDirectory));
  // Looked up ignoring case, so that an existing file under another spelling is the one backed up
  // and replaced.
  const fs::path installPath = FindIgnoringCase(directory, InstallFileName);

  // The new backup replaces the old one in one step: if it cannot be made,
  // the old backup is still there.
  const IoError backupError = CopyFileAtomically(installPath, FindIgnoringCase(directory, BackupFileName));
  // A failed backup is not fatal, but without it the old list could not be restored later, so the
  // user decides. Any answer but Yes ends here with the installed list untouched.
  if (backupError) {
    if (prompts.AskUser("I could not create a backup file. Continue anyway?", MessageCode::Ask) != Answer::Yes) {
      return;
    }
  }

  // Written to a temporary file and renamed over the old one, so a failed
  // write leaves Kindlewood's previous list in place.
  const IoError error = WriteFileAtomically(installPath, InstallFileBytes());
  // Success shows no message; the user hears only of a failure.
  if (error) prompts.ShowRunError(error.number, error.description, "Unable to install new chemicals file");
}

}  // namespace tessaly
