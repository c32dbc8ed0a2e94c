/*
 * Builds the receptor gene's editor and connects its controls to the gene's fields. The
 * constructor makes the locus and chemical groups first, then the sliders and flag boxes, and
 * binds last, because the bindings dereference controls that the earlier steps create.
 */
#include "genes/biochemistry/frmReceptor.h"

#include <QCheckBox>

namespace tessaly {

frmReceptor::frmReceptor(EditorProtocol& protocol)
    : LocusEditorFor(protocol, LocusVocabulary::LocusRole::Receptor, WidthTwips, HeightTwips, HelpPage) {
  AddLocusFrame();
  QVBoxLayout* chemicalLayout = AddChemicalFrame();
  scrThreshold = AddSliderRow("scrThreshold", QStringLiteral("Threshold:"), 0, 255);
  scrNominal = AddSliderRow("scrNominal", QStringLiteral("Nominal:"), 0, 255);
  scrGain = AddSliderRow("scrGain", QStringLiteral("Gain:"), 0, 255);

  // Caption order is bit order: ticking just the second box stores 2.
  chkFlags = NewBitBoxes(
      flags_, "chkFlags",
      {"Output REDUCES with increased stimulation", "Digital (o/p=nominal+/-gain if sig > threshold"}, chemicalFrame);
  for (QCheckBox* box : chkFlags) chemicalLayout->addWidget(box);
  KindLayout()->addStretch(1);

  BindLocusAddress();
  Bind(*lstChem, &clsReceptor::Chem);
  Bind(*scrThreshold, &clsReceptor::Threshold);
  Bind(*scrNominal, &clsReceptor::Nominal);
  Bind(*scrGain, &clsReceptor::Gain);
  // Bits 2-7 have no box and become 0.
  Bind(flags_, &clsReceptor::Flags);
}

}  // namespace tessaly
