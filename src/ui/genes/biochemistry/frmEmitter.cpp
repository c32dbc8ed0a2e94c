#include "genes/biochemistry/frmEmitter.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "genome/EditorProtocol.h"
#include "genome/controls/ByteSlider.h"
#include "genome/controls/ChemicalPicker.h"

namespace tessaly {

frmEmitter::frmEmitter(EditorProtocol& protocol)
    : LocusEditorFor(protocol, LocusVocabulary::LocusRole::Emitter, WidthTwips, HeightTwips, HelpPage),
      emitterType_(this) {
  locusFrame = new QGroupBox(QStringLiteral("Organs, Tissue, Locus"), this);
  auto* locusLayout = new QVBoxLayout(locusFrame);
  locusLayout->addWidget(NewLocusPicker(locusFrame));
  KindLayout()->addWidget(locusFrame);

  typeFrame = new QGroupBox(QStringLiteral("Emitter Type"), this);
  auto* typeLayout = new QVBoxLayout(typeFrame);
  optAnalogue = emitterType_.Add(QStringLiteral("Analogue (o/p = (signal - threshold) * Gain)"), typeFrame);
  optAnalogue->setObjectName(QStringLiteral("optAnalogue"));
  optDigital = emitterType_.Add(QStringLiteral("Digital (o/p = Gain if signal > threshold)"), typeFrame);
  optDigital->setObjectName(QStringLiteral("optDigital"));
  optAnalogue->setChecked(true);
  typeLayout->addWidget(optAnalogue);
  typeLayout->addWidget(optDigital);
  KindLayout()->addWidget(typeFrame);

  chemicalFrame = new QGroupBox(QStringLiteral("Chemical Information"), this);
  auto* chemicalLayout = new QVBoxLayout(chemicalFrame);
  auto* form = new QFormLayout();
  form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
  form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

  lstChem = new ChemicalPicker(protocol.context().chemicalNames, chemicalFrame);
  lstChem->setObjectName(QStringLiteral("lstChem"));
  AddLabelledRow(*form, QStringLiteral("Chemical:"), lstChem);

  scrRate = NewSlider(1, 255, chemicalFrame);
  scrRate->setObjectName(QStringLiteral("scrRate"));
  AddLabelledRow(*form, QStringLiteral("Smpl Rate:"), scrRate);

  scrGain = NewSlider(0, 255, chemicalFrame);
  scrGain->setObjectName(QStringLiteral("scrGain"));
  AddLabelledRow(*form, QStringLiteral("Gain:"), scrGain);

  scrThreshold = NewSlider(0, 255, chemicalFrame);
  scrThreshold->setObjectName(QStringLiteral("scrThreshold"));
  AddLabelledRow(*form, QStringLiteral("Threshold:"), scrThreshold);
  chemicalLayout->addLayout(form);

  chkFlags = flags_.Add(ClearSourceBit, QStringLiteral("Clear source byte after reading"), chemicalFrame);
  chkFlags->setObjectName(QStringLiteral("chkFlags"));
  chemicalLayout->addWidget(chkFlags);
  chkInvert = flags_.Add(InvertBit, QStringLiteral("Invert input signal (s=255-s)"), chemicalFrame);
  chkInvert->setObjectName(QStringLiteral("chkInvert"));
  chemicalLayout->addWidget(chkInvert);
  KindLayout()->addWidget(chemicalFrame);
  KindLayout()->addStretch(1);

  BindLocusAddress();
  Bind(*lstChem, &clsEmitter::Chem);
  Bind(*scrRate, &clsEmitter::Rate);
  Bind(*scrGain, &clsEmitter::Gain);
  Bind(*scrThreshold, &clsEmitter::Threshold);
  // The option buttons and the two check boxes share the Flags byte; bits
  // 3-7 have no control and become 0.
  Bind(
      [this](const clsEmitter& emitter) {
        emitterType_.SetStoredValue((emitter.Flags >> DigitalBit) & 1);
        flags_.SetByte(emitter.Flags);
      },
      [this](clsEmitter& emitter) {
        emitter.Flags = static_cast<std::uint8_t>(flags_.Byte() | (emitterType_.StoredValue() << DigitalBit));
      });
}

}  // namespace tessaly
