#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "names/NameTable.h"

namespace tessaly {

class RegistryAccess;
class UserPrompts;

// The names and descriptions of the 256 chemicals (entry 256 is kept but
// never shown), loaded from chemicals.txt in the program directory.
class ChemicalNameList : public NameTable<257, 256> {
 public:
  static constexpr int ChemicalCount = ShownCount;

  ChemicalNameList();

  bool ChemicalListChanged = false;

  void LoadChemicalList(const std::filesystem::path& appDirectory, UserPrompts& prompts);
  // Returns true on success (and clears ChemicalListChanged).
  bool SaveChemicalList(const std::filesystem::path& appDirectory, UserPrompts& prompts);

  // The text of ChemCountLabel.
  std::string CountText() const override;
  bool HasChanges() const override { return ChemicalListChanged; }
  // The 256 names of chemicals 0..255, for the pickers.
  std::vector<std::string> PickerNames() const;

  // The list commands on the selected slot (-1: nothing selected). Each
  // returns true when it changed the table (the caller then refills the
  // view and the counter); the change flag is set by the command.
  bool Add(UserPrompts& prompts);
  bool AddHere(int slot, UserPrompts& prompts);
  bool EditDescription(int slot, UserPrompts& prompts) override;
  bool Rename(int slot, UserPrompts& prompts) override;
  bool Delete(int slot, UserPrompts& prompts) override;
  // Menu "Save Chemical List".
  void SaveCommand(const std::filesystem::path& appDirectory, UserPrompts& prompts) override;
  // Menu "Reset Chemicals"; returns true when the list was reloaded.
  bool Reset(const std::filesystem::path& appDirectory, UserPrompts& prompts) override;
  // Menu "Install Chemical List".
  void Install(RegistryAccess& registry, UserPrompts& prompts) const;
  // The first chemical whose name is too long for allchemicals.str (more
  // than 255 bytes), or -1 when every name fits.
  int OverlongInstallName() const;
  // The bytes of allchemicals.str; empty when a name does not fit.
  std::vector<std::uint8_t> InstallFileBytes() const;
 private:
  // Refuses, with the command's own texts, a missing selection, chemical 0
  // and a free slot.
  bool IsNamedChemical(int slot, const char* zeroText, const char* freeText, UserPrompts& prompts) const;
  // The two prompts of Add and Add here: a name, then a caption; both
  // answered, they become the slot's. Nothing is stored when either is
  // cancelled.
  bool AskAndStoreNew(int slot, UserPrompts& prompts);
};

}  // namespace tessaly
