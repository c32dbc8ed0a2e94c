/*
 * Builds the receptor gene's window and then binds it to the gene. The frames, the address lists
 * and the slider rows come from LocusEditorFor; what is particular to the receptor is its three
 * sliders and the two check boxes that make up the Flags byte.
 */
#include "genes/biochemistry/frmReceptor.h"

#include <QCheckBox>

namespace tessaly {

frmReceptor::frmReceptor(EditorProtocol& protocol)
    : LocusEditorFor(protocol, LocusVocabulary::LocusRole::Receptor, WidthTwips, HeightTwips, HelpPage) {
  AddLocusFrame();
  // The slider rows and check boxes below need the frame and form created here.
  QVBoxLayout* chemicalLayout = AddChemicalFrame();
  scrThreshold = AddSliderRow("scrThreshold", QStringLiteral("Threshold:"), 0, 255);
  scrNominal = AddSliderRow("scrNominal", QStringLiteral("Nominal:"), 0, 255);
  scrGain = AddSliderRow("scrGain", QStringLiteral("Gain:"), 0, 255);

  const char* flagCaptions[2] = {"Output REDUCES with increased stimulation",
                                 "Digital (o/p=nominal+/-gain if sig > threshold"};
  // The loop index is also the bit number, so the captions must stay in bit order; both boxes
  // ticked stand for a Flags value of 3.
  for (int bit = 0; bit < 2; ++bit) {
    QCheckBox* box = flags_.Add(bit, QString::fromLatin1(flagCaptions[bit]), chemicalFrame);
    box->setObjectName(QStringLiteral("chkFlags%1").arg(bit));
    chkFlags[static_cast<std::size_t>(bit)] = box;
    chemicalLayout->addWidget(box);
  }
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
