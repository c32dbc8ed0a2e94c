#include "genome/controls/ChemicalPicker.h"

#include "genome/controls/FillChemicalPicker.h"

namespace tessaly {

ChemicalPicker::ChemicalPicker(const ChemicalNameList& chemicals, QWidget* parent)
    : ByteRowList(parent), chemicals_(chemicals) {
  setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  setMinimumContentsLength(12);
  FillChemicalPicker(*this, chemicals_);
  setCurrentIndex(0);
  SetUnlistedFormat(QStringLiteral("(chemical %1)"));
}

void ChemicalPicker::Refill() {
  ReplaceRows([this] { FillChemicalPicker(*this, chemicals_); });
}

void ChemicalPicker::SetChemical(int chemical) {
  SetStoredValue(chemical);
}

void ChemicalPicker::showPopup() {
  if (refreshOnDropDown_) Refill();
  QComboBox::showPopup();
}

}  // namespace tessaly
