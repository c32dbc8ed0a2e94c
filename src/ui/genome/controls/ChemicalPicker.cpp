#include "genome/controls/ChemicalPicker.h"

#include <QSignalBlocker>

#include "genome/controls/FillChemicalPicker.h"

namespace tessaly {

ChemicalPicker::ChemicalPicker(const ChemicalNameList& chemicals, QWidget* parent)
    : QComboBox(parent), chemicals_(chemicals) {
  setFocusPolicy(Qt::StrongFocus);
  setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  setMinimumContentsLength(12);
  FillChemicalPicker(*this, chemicals_);
  setCurrentIndex(0);
  // Any row chosen replaces a number that had no row.
  connect(this, &QComboBox::currentIndexChanged, this, [this](int row) {
    if (row >= 0) unlisted_.reset();
  });
}

void ChemicalPicker::Refill() {
  const int row = currentIndex();
  // Refilling is not a change of the chosen chemical.
  const QSignalBlocker blocker(this);
  FillChemicalPicker(*this, chemicals_);
  setCurrentIndex(row);
}

void ChemicalPicker::SetChemical(int chemical) {
  if (chemical >= 0 && chemical < count()) {
    setCurrentIndex(chemical);
  } else {
    setCurrentIndex(-1);
    unlisted_ = chemical;
  }
}

int ChemicalPicker::Chemical() const {
  if (currentIndex() >= 0) return currentIndex();
  return unlisted_.value_or(0);
}

void ChemicalPicker::showPopup() {
  if (refreshOnDropDown_) Refill();
  QComboBox::showPopup();
}

}  // namespace tessaly
