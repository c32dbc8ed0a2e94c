#pragma once

#include "genome/controls/ByteRowList.h"

namespace tessaly {

class ChemicalNameList;

// A drop-down list of the 256 chemical names whose row index is the chemical
// number. Each time the user opens it, it refills itself from the name list
// and keeps its selection, so that a chemical renamed meanwhile shows its
// current name; SetRefreshOnDropDown(false) turns that off.
//
// It takes and gives chemical numbers only. A number the list has no row for
// selects no row, is named in the box ("(chemical 300)") and is given back
// unchanged by Chemical() until the user chooses a row.
class ChemicalPicker : public ByteRowList {
  Q_OBJECT

 public:
  ChemicalPicker(const ChemicalNameList& chemicals, QWidget* parent = nullptr);

  // Refills the rows from the name list, keeping the selection.
  void Refill();

  void SetChemical(int chemical);
  int Chemical() const { return Row(); }

  void SetRefreshOnDropDown(bool refresh) { refreshOnDropDown_ = refresh; }
  bool RefreshOnDropDown() const { return refreshOnDropDown_; }

  void showPopup() override;

 private:
  const ChemicalNameList& chemicals_;
  bool refreshOnDropDown_ = true;
};

}  // namespace tessaly
