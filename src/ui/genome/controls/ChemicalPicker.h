#pragma once

#include <QComboBox>
#include <optional>

namespace tessaly {

class ChemicalNameList;

// A drop-down list of the 256 chemical names whose row index is the chemical
// number. Each time the user opens it, it refills itself from the name list
// and keeps its selection, so that a chemical renamed meanwhile shows its
// current name; SetRefreshOnDropDown(false) turns that off.
//
// It takes and gives chemical numbers only. A number the list has no row for
// selects no row and is given back unchanged by Chemical() until the user
// chooses a row.
class ChemicalPicker : public QComboBox {
  Q_OBJECT

 public:
  ChemicalPicker(const ChemicalNameList& chemicals, QWidget* parent = nullptr);

  // Refills the rows from the name list, keeping the selection.
  void Refill();

  void SetChemical(int chemical);
  int Chemical() const;

  void SetRefreshOnDropDown(bool refresh) { refreshOnDropDown_ = refresh; }
  bool RefreshOnDropDown() const { return refreshOnDropDown_; }

  void showPopup() override;

 private:
  const ChemicalNameList& chemicals_;
  bool refreshOnDropDown_ = true;
  // The number last given to SetChemical when no row matches it.
  std::optional<int> unlisted_;
};

}  // namespace tessaly
