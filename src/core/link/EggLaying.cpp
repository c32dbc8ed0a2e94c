/*
 * Makes an egg of a genome in two steps: the genome is checked and written to the game's genetics
 * directory, then one macro goes over the game link. The file has to be in place before the macro
 * is sent, so LayEgg stops when the first step fails. Refusals in the first step are shown through
 * the prompts, while the outcome of the macro goes to the link's status. What carries over from
 * one egg to the next is EggPosition, which shifts each egg along from the one before.
 */
#include "link/EggLaying.h"

#include <filesystem>
#include <system_error>

#include "app/Cp1252.h"
#include "app/FileIO.h"
#include "app/Formatting.h"
#include "app/UserPrompts.h"
#include "genome/Genome.h"
#include "link/GameLink.h"
#include "link/LinkTexts.h"
#include "settings/RegistryAccess.h"

namespace tessaly {

namespace fs = std::filesystem;

namespace {

constexpr int EggBaseX = 2408;
constexpr int EggStep = 64;
constexpr int EggPositions = 384;

// Whether a regular file (or anything else) is at the path; a failed test
// is a failure of the lookup.
bool Exists(const fs::path& path, IoError& error) {
  // This form of exists does not throw, and a missing file leaves the code clear. The caller can
  // thus tell "not there" from "could not look", and its error stays untouched on success.
  std::error_code code;
  const bool found = fs::exists(path, code);
  if (code) error = IoError::FromErrorCode(code);
  return found;
}

}  // namespace

EggLaying::EggLaying(GameLink& link, RegistryAccess& registry, UserPrompts& prompts)
    : link_(link), registry_(registry), prompts_(prompts) {}

int EggLaying::NextEggPosition(int position) {
  const int next = position + EggStep;
  // From 256 the next position is 320; from 320 it would be 384, which reaches the limit and goes
  // back to 0, so six positions take turns.
  return next >= EggPositions ? 0 : next;
}

std::string EggLaying::EggMacro(const EggRequest& request, int x) {
  // The picture number goes in multiplied by 8, so picture 3 gives 24.
  std::string macro = "inst,sys: wtop,sys: cmra 2223 724,new: simp eggs 8 " + PlainDecimal(8LL * request.eggPicture) +
                      " 90 0,setv clas 33882624,setv attr 67,anim [0123],";
  // Only an egg with a second parent names a moniker; otherwise 0 stands in its place.
  macro += request.virginBirth ? std::string("new: gene tokn mirl 0 obv0,")
                               : "new: gene tokn mirl tokn " + request.moniker + " obv0,";
  macro += "setv obv1 " + PlainDecimal(request.sex) + ",tick 2400,mvto " + PlainDecimal(x) + " 870,endm";
  return macro;
}

bool EggLaying::LayEgg(const Genome& genome, const EggRequest& request) {
  return WriteTemporaryGenome(genome, request) && SendEgg(request, genome.GeneCount);
}

bool EggLaying::WriteTemporaryGenome(const Genome& genome, const EggRequest& request) {
  if (genome.GeneCount < MinimumGenes) {
    prompts_.ShowError(std::string("Not enough genes for viable life form, ") + CrLf + PlainDecimal(MinimumGenes) +
                       " genes required");
    return false;
  }
  const std::string value = registry_.ReadInstallValue("Genetics Directory");
  if (value == RegistryAccess::Error) {
    prompts_.ShowError(std::string("Error reading registry key -- ensure Kindlewood") + CrLf +
                       "is installed on this system.");
    return false;
  }
  // The registry's text is Windows-1252; the directory is named by its characters.
  const std::string directoryText = RegistryAccess::NormaliseDirectory(value);
  const fs::path directory = PathFromAnsi(directoryText);

  IoError lookupError;
  if (!request.virginBirth) {
    // A moniker is a file stem in the genetics directory: one with a folder
    // separator (of either system) names no genome there.
    const bool plainStem = request.moniker.find_first_of("/\\") == std::string::npos;
    // Stays false for a moniker with a separator, which then gets the same message as a missing
    // file.
    bool found = false;
    if (plainStem) found = Exists(FindIgnoringCase(directory, Utf8FromCp1252(request.moniker + ".gen")), lookupError);
    // A failed lookup does not count as a missing parent; it falls through and is reported with
    // its own number further down.
    if (!lookupError && !found) {
      prompts_.ShowError("Splendra for parent with moniker [" + request.moniker + "] " + CrLf +
                         "does not exist. Cannot continue.");
      return false;
    }
  }
  // An old "mirl.gen" in any spelling is replaced, never kept beside the new one.
  const fs::path temporary = FindIgnoringCase(directory, TemporaryGenome);
  // Skipped after a failed lookup, so that the first error is the one shown. The old file is gone
  // from here on, even if the new genome turns out too large to write.
  if (!lookupError) lookupError = RemoveFileIfPresent(temporary);
  if (lookupError) {
    prompts_.ShowRunError(lookupError.number, lookupError.description,
                          "Error identifying location of Kindlewood on this computer");
    return false;
  }

  // The same bytes "Save Genome As" writes, through the same safe write.
  if (beforeSerialise) beforeSerialise();
  // Has to follow the hook above, or values the hook puts into the genome would not be in the
  // image.
  const GenomeImageResult image = genome.SerialiseGenome();
  if (!image.fits) {
    prompts_.ShowError(GenomeText::TooLargeToSave(image.bytesNeeded));
    return false;
  }
  // Joins the fixed name rather than the path found above, so the new file has the lower-case
  // spelling whatever the old one had.
  if (const IoError error = WriteFileAtomically(directory / TemporaryGenome, Bytes(image.image.begin(), image.image.end()))) {
    prompts_.ShowRunError(error.number, error.description, "Error saving temporary genome 'mirl.gen'");
    return false;
  }
  return true;
}

bool EggLaying::SendEgg(const EggRequest& request, int geneCount) {
  const LinkSession session(link_);
  // Leaves before the position moves, so a failed connection uses none up.
  if (!session) return false;
  link_.SetStatus(LinkText::ConnectionConfirmed);
  // Moves before sending, so a macro that fails still uses a position. Starting from 0, the first
  // egg goes to x = 2408 + 64 = 2472.
  EggPosition = NextEggPosition(EggPosition);
  const bool sent = link_.ExecuteMacro(EggMacro(request, EggBaseX + EggPosition));
  // The count shown is one less than the genome's: 320 genes are reported as 319.
  link_.SetStatus(sent ? "Operation Complete (" + PlainDecimal(geneCount - 1) + " genes injected)"
                       : std::string(link_.FailureStatus()));
  return sent;
}

bool EggLaying::RemoveSelectedCreature() {
  const LinkSession session(link_);
  if (!session) return false;
  link_.SetStatus(LinkText::ConnectionConfirmed);
  const bool sent = link_.ExecuteMacro(RemoveMacro);
  // FailureStatus keeps a cancelled macro apart from one that went wrong.
  link_.SetStatus(sent ? LinkText::OperationComplete : link_.FailureStatus());
  return sent;
}

}  // namespace tessaly
