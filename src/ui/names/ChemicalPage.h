#pragma once

#include "names/NameListPage.h"

namespace tessaly {

class ChemicalUsePanel;

// The "Biochemistry" page: the chemical name list with its commands, and
// the chemical commands of the "Advanced" menu.
class ChemicalPage : public NameListPage {
  Q_OBJECT

 public:
  ChemicalPage(AppContext& context, QWidget* parent = nullptr);

  void FillChemicalListView() { FillListView(); }
  void ShowChemicalCount() { ShowCount(); }

  // The selected chemical number, or -1.
  int SelectedSlot() const { return SelectedNumber(); }

  void AddChemical();
  void AddChemicalHere();
  void EditDescription() { EditSelectedDescription(); }
  void RenameChemical() { RenameSelected(); }
  void DeleteChemical() { DeleteSelected(); }
  // Menu "Save Chemical List" and the pop-up's "&Save Changes".
  void SaveChemicalList() { SaveList(); }
  // Menu "Reset Chemicals".
  void ResetChemicals() { ResetList(); }
  // Menu "Install Chemical List".
  void InstallChemicalList();

  NameListView* ChemicalListView() const { return ListView(); }
  QLabel* ChemCountLabel() const { return CountLabel(); }
  QMenu* ChemicalPopUpMenu() const { return PopUpMenu(); }
  // "Used by": the genes that name the selected chemical.
  ChemicalUsePanel* UsedBy() const { return usedBy_; }

 private:
  ChemicalUsePanel* usedBy_ = nullptr;
};

}  // namespace tessaly
