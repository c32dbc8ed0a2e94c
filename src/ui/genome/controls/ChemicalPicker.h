#pragma once

#include "genome/controls/NamePicker.h"

namespace tessaly {

// A drop-down list of the 256 chemical names whose row index is the chemical
// number, over the shared model of the chemical name list (see NamePicker).
//
// It takes and gives chemical numbers only. A number the list has no row for
// selects no row, is named in the box ("(chemical 300)") and is given back
// unchanged by Chemical() until the user chooses a row.
class ChemicalPicker : public NamePicker {
  Q_OBJECT

 public:
  explicit ChemicalPicker(NameListModel& chemicalNames, QWidget* parent = nullptr);

  void SetChemical(int chemical) { SetNumber(chemical); }
  int Chemical() const { return Number(); }
};

}  // namespace tessaly
