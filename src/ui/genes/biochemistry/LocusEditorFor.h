#pragma once

#include "genes/biochemistry/LocusVocabulary.h"
#include "genome/GeneEditWindow.h"
#include "genome/controls/LocusPicker.h"

namespace tessaly {

// The editor window of a gene kind that addresses a locus (the receptor and
// the emitter): its organ, tissue and locus lists, bound to the gene's
// Organ, Tissue and Locus members.
//
// Opening the window brings a stored address that names no list entry into
// range: a tissue or locus beyond its list becomes the list's last row, and
// the gene keeps the lowered values from then on, whether the window is
// closed with "&Close" or "C&ancel". That is one step of the history of its
// own. Undoing it while the window is open leaves the gene's old address
// alone; the window still shows the nearest entries.
template <class Kind>
class LocusEditorFor : public GeneEditorFor<Kind> {
 public:
  LocusEditorFor(EditorProtocol& protocol, LocusVocabulary::LocusRole role, int widthTwips, int heightTwips,
                 const char* helpTopic)
      : GeneEditorFor<Kind>(protocol, widthTwips, heightTwips, helpTopic), role_(role) {}

  LocusPicker* picker = nullptr;
  QComboBox* lstOrgan = nullptr;
  QComboBox* lstTissue = nullptr;
  QComboBox* lstLocus = nullptr;

 protected:
  // Makes the three lists; the window places the picker.
  LocusPicker* NewLocusPicker(QWidget* parent) {
    picker = new LocusPicker(role_, Qt::Vertical, parent);
    lstOrgan = picker->OrganList();
    lstTissue = picker->TissueList();
    lstLocus = picker->LocusList();
    return picker;
  }

  // Binds the address members to the picker, in the window's reading order.
  void BindLocusAddress() {
    this->Bind(
        [this](const Kind& gene) {
          const LocusPicker::Address shown = picker->SetAddress(gene.Organ, gene.Tissue, gene.Locus);
          const LocusPicker::Address stored{gene.Organ, gene.Tissue, gene.Locus};
          if (restored_) return;
          restored_ = true;
          if (shown == stored) return;
          this->StoreNow([shown](Kind& target) {
            target.Organ = shown.Organ;
            target.Tissue = shown.Tissue;
            target.Locus = shown.Locus;
          });
        },
        [this](Kind& gene) {
          const LocusPicker::Address chosen = picker->SelectedAddress();
          gene.Organ = chosen.Organ;
          gene.Tissue = chosen.Tissue;
          gene.Locus = chosen.Locus;
        });
  }

 private:
  LocusVocabulary::LocusRole role_;
  // Whether the gene's address has been restored into the window once: only
  // that first restoring stores the lowered values.
  bool restored_ = false;
};

}  // namespace tessaly
