#pragma once

#include <QWidget>
#include <cstdint>

#include "genes/biochemistry/LocusVocabulary.h"

class QBoxLayout;
class QComboBox;

namespace tessaly {

// The three linked drop-down lists of a locus address: organ, tissue and
// locus ("lstOrgan", "lstTissue", "lstLocus"), over the receptor or the
// emitter locus tables. Choosing an organ, by the user or by the program,
// refills the tissues and selects the first; choosing a tissue refills the
// loci and selects the first.
//
// It takes and gives addresses only; the window stores them in the gene.
class LocusPicker : public QWidget {
  Q_OBJECT

 public:
  struct Address {
    std::uint8_t Organ = 0;
    std::uint8_t Tissue = 0;
    std::uint8_t Locus = 0;
    bool operator==(const Address&) const = default;
  };

  // The lists are laid out one under another (Qt::Vertical) or side by side.
  LocusPicker(LocusVocabulary::LocusRole role, Qt::Orientation orientation = Qt::Vertical,
              QWidget* parent = nullptr);

  // Restores a stored address: selects the organ and refills its tissues even
  // when the organ was already selected, then selects the tissue and the
  // locus. A tissue or locus beyond its list is lowered to the list's last
  // row (an organ beyond the organs to the last organ); the address actually
  // shown is returned so that the window can store the lowered values.
  Address SetAddress(int organ, int tissue, int locus);
  // The selected rows.
  Address SelectedAddress() const;

  QComboBox* OrganList() const { return organ_; }
  QComboBox* TissueList() const { return tissue_; }
  QComboBox* LocusList() const { return locus_; }

 signals:
  // The user or the program chose another organ, tissue or locus.
  void addressChanged();

 private:
  // The click handlers of the organ and tissue lists.
  void OrganChosen();
  void TissueChosen();

  LocusVocabulary::LocusRole role_;
  QComboBox* organ_;
  QComboBox* tissue_;
  QComboBox* locus_;
};

}  // namespace tessaly
