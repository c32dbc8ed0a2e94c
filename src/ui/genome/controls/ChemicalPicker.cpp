#include "genome/controls/ChemicalPicker.h"

#include "genome/controls/FillChemicalPicker.h"

namespace tessaly {

ChemicalPicker::ChemicalPicker(const ChemicalNameList& chemicals, QWidget* parent)
    : ByteRowList(parent), chemicals_(chemicals) {
  setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  setMinimumContentsLength(12);
  FillChemicalPicker(*this, chemicals_);
  setCurrentIndex(0);
}

void ChemicalPicker::Refill() {
  ReplaceRows([this] { FillChemicalPicker(*this, chemicals_); });
}

void ChemicalPicker::SetChemical(int chemical) {
  SetRow(chemical, QStringLiteral("(chemical %1)").arg(chemical));
}

void ChemicalPicker::showPopup() {
  if (refreshOnDropDown_) Refill();
  QComboBox::showPopup();
}

}  // namespace tessaly
