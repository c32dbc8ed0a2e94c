/*
 * Builds the emitter gene's window from top to bottom and then ties its controls to the gene's
 * members. The base class supplies the locus and chemical frames, and this constructor adds the
 * output type, three sliders and two check boxes. The type and the check boxes are not bound
 * singly: they are joined into one byte part, which alone is bound to Flags.
 */
#include "genes/biochemistry/frmEmitter.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tessaly {

frmEmitter::frmEmitter(EditorProtocol& protocol)
    : LocusEditorFor(protocol, LocusVocabulary::LocusRole::Emitter, WidthTwips, HeightTwips, HelpPage),
      emitterType_(this) {
  AddLocusFrame();

  typeFrame = new QGroupBox(QStringLiteral("Emitter Type"), this);
  auto* typeLayout = new QVBoxLayout(typeFrame);
  // The order of the two Add calls sets the value: analogue is 0, digital 1.
  optAnalogue = emitterType_.Add(QStringLiteral("Analogue (o/p = (signal - threshold) * Gain)"), typeFrame);
  optAnalogue->setObjectName(QStringLiteral("optAnalogue"));
  optDigital = emitterType_.Add(QStringLiteral("Digital (o/p = Gain if signal > threshold)"), typeFrame);
  optDigital->setObjectName(QStringLiteral("optDigital"));
  optAnalogue->setChecked(true);
  typeLayout->addWidget(optAnalogue);
  typeLayout->addWidget(optDigital);
  KindLayout()->addWidget(typeFrame);

  // Must come before the sliders and check boxes, which use the form and frame it creates.
  QVBoxLayout* chemicalLayout = AddChemicalFrame();
  scrRate = AddSliderRow("scrRate", QStringLiteral("Smpl Rate:"), 1, 255);
  scrGain = AddSliderRow("scrGain", QStringLiteral("Gain:"), 0, 255);
  scrThreshold = AddSliderRow("scrThreshold", QStringLiteral("Threshold:"), 0, 255);

  chkFlags = flags_.Add(ClearSourceBit, QStringLiteral("Clear source byte after reading"), chemicalFrame);
  chkFlags->setObjectName(QStringLiteral("chkFlags"));
  chemicalLayout->addWidget(chkFlags);
  chkInvert = flags_.Add(InvertBit, QStringLiteral("Invert input signal (s=255-s)"), chemicalFrame);
  chkInvert->setObjectName(QStringLiteral("chkInvert"));
  chemicalLayout->addWidget(chkInvert);
  KindLayout()->addStretch(1);

  BindLocusAddress();
  Bind(*lstChem, &clsEmitter::Chem);
  Bind(*scrRate, &clsEmitter::Rate);
  Bind(*scrGain, &clsEmitter::Gain);
  Bind(*scrThreshold, &clsEmitter::Threshold);
  // The option buttons and the two check boxes share the Flags byte; bits
  // 3-7 have no control and become 0.
  flagParts_.Add(flags_, 0, (1 << ClearSourceBit) | (1 << InvertBit));
  // Digital with only the invert box ticked gives 2 + 4 = 6.
  flagParts_.Add(emitterType_, DigitalBit, 1);
  Bind(flagParts_, &clsEmitter::Flags);
}

}  // namespace tessaly
