#pragma once

#include <QWidget>

class QLabel;
class QMenu;

namespace tessaly {

class AppContext;
class NameListView;

// The "Biochemistry" page: the chemical name list with its commands, and
// the chemical commands of the "Advanced" menu.
class ChemicalPage : public QWidget {
  Q_OBJECT

 public:
  ChemicalPage(AppContext& context, QWidget* parent = nullptr);

  void FillChemicalListView();
  void ShowChemicalCount();

  // The selected chemical number, or -1.
  int SelectedSlot() const;

  void AddChemical();
  void AddChemicalHere();
  void EditDescription();
  void RenameChemical();
  void DeleteChemical();
  // Menu "Save Chemical List" and the pop-up's "&Save Changes".
  void SaveChemicalList();
  // Menu "Reset Chemicals".
  void ResetChemicals();
  // Menu "Install Chemical List".
  void InstallChemicalList();

  NameListView* ChemicalListView() const { return list_; }
  QLabel* ChemCountLabel() const { return countLabel_; }
  QMenu* ChemicalPopUpMenu() const { return popup_; }

 private:
  void Changed(bool changed);

  AppContext& context_;
  NameListView* list_;
  QLabel* countLabel_;
  QMenu* popup_;
};

}  // namespace tessaly
