#pragma once

class QComboBox;
class QListWidget;

namespace tessaly {

class ChemicalNameList;

// Clears the list and adds the names of chemicals 0 to 255 in order, so that
// a row's index is its chemical number; long names are shortened as the
// pickers show them. A drop-down list that should follow renames uses
// ChemicalPicker instead, over the shared model of the names.
void FillChemicalPicker(QComboBox& list, const ChemicalNameList& chemicals);
void FillChemicalPicker(QListWidget& list, const ChemicalNameList& chemicals);

}  // namespace tessaly
