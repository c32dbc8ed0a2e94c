#pragma once

#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "genes/biochemistry/LocusVocabulary.h"
#include "genome/EditorProtocol.h"
#include "genome/GeneEditWindow.h"
#include "genome/controls/ByteSlider.h"
#include "genome/controls/ChemicalPicker.h"
#include "genome/controls/LocusPicker.h"

namespace tessaly {

// The editor window of a gene kind that addresses a locus (the receptor and
// the emitter): its organ, tissue and locus lists, bound to the gene's
// Organ, Tissue and Locus members, and the frame of its chemical with the
// chemical's list and the sliders of its values.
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

  QGroupBox* locusFrame = nullptr;
  LocusPicker* picker = nullptr;
  QComboBox* lstOrgan = nullptr;
  QComboBox* lstTissue = nullptr;
  QComboBox* lstLocus = nullptr;
  QGroupBox* chemicalFrame = nullptr;
  ChemicalPicker* lstChem = nullptr;

 protected:
  // The frame "Organs, Tissue, Locus" with the three lists, next in the
  // window.
  void AddLocusFrame() {
    locusFrame = new QGroupBox(QStringLiteral("Organs, Tissue, Locus"), this);
    auto* layout = new QVBoxLayout(locusFrame);
    picker = new LocusPicker(role_, Qt::Vertical, locusFrame);
    lstOrgan = picker->OrganList();
    lstTissue = picker->TissueList();
    lstLocus = picker->LocusList();
    layout->addWidget(picker);
    this->KindLayout()->addWidget(locusFrame);
  }

  // The frame "Chemical Information", next in the window, with the
  // chemical's list as the first row of the form that AddSliderRow adds to;
  // what follows the form goes in the frame's layout.
  QVBoxLayout* AddChemicalFrame() {
    chemicalFrame = new QGroupBox(QStringLiteral("Chemical Information"), this);
    auto* layout = new QVBoxLayout(chemicalFrame);
    chemicalForm_ = new QFormLayout();
    chemicalForm_->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    chemicalForm_->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    layout->addLayout(chemicalForm_);
    lstChem = this->NewChemicalPicker(QStringLiteral("lstChem"), chemicalFrame);
    this->AddLabelledRow(*chemicalForm_, QStringLiteral("Chemical:"), lstChem);
    this->KindLayout()->addWidget(chemicalFrame);
    return layout;
  }

  // A slider over leftEnd..rightEnd as the next row of the chemical's form.
  ByteSlider* AddSliderRow(const char* name, const QString& caption, int leftEnd, int rightEnd) {
    ByteSlider* slider = this->NewSlider(leftEnd, rightEnd, chemicalFrame);
    slider->setObjectName(QString::fromLatin1(name));
    this->AddLabelledRow(*chemicalForm_, caption, slider);
    return slider;
  }

  // Binds the address members to the picker, in the window's reading order.
  void BindLocusAddress() {
    this->Bind(
        [this](const Kind& gene) { picker->SetAddress(gene.Organ, gene.Tissue, gene.Locus); },
        [this](Kind& gene) {
          const LocusPicker::Address chosen = picker->SelectedAddress();
          gene.Organ = chosen.Organ;
          gene.Tissue = chosen.Tissue;
          gene.Locus = chosen.Locus;
        });
  }

  // The address as the lists first showed it, when that is not the stored
  // one.
  void StoreOpeningValues() override {
    const Kind* gene = this->gene();
    if (gene == nullptr) return;
    const LocusPicker::Address shown = picker->SelectedAddress();
    if (shown == LocusPicker::Address{gene->Organ, gene->Tissue, gene->Locus}) return;
    this->StoreNow([shown](Kind& target) {
      target.Organ = shown.Organ;
      target.Tissue = shown.Tissue;
      target.Locus = shown.Locus;
    });
  }

 private:
  LocusVocabulary::LocusRole role_;
  QFormLayout* chemicalForm_ = nullptr;
};

}  // namespace tessaly
