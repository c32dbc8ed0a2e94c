#include "genes/biochemistry/frmReceptor.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "genome/EditorProtocol.h"
#include "genome/controls/ByteSlider.h"
#include "genome/controls/ChemicalPicker.h"

namespace tessaly {

frmReceptor::frmReceptor(EditorProtocol& protocol)
    : LocusEditorFor(protocol, LocusVocabulary::LocusRole::Receptor, WidthTwips, HeightTwips, HelpPage) {
  locusFrame = new QGroupBox(QStringLiteral("Organs, Tissue, Locus"), this);
  auto* locusLayout = new QVBoxLayout(locusFrame);
  locusLayout->addWidget(NewLocusPicker(locusFrame));
  KindLayout()->addWidget(locusFrame);

  chemicalFrame = new QGroupBox(QStringLiteral("Chemical Information"), this);
  auto* chemicalLayout = new QVBoxLayout(chemicalFrame);
  auto* form = new QFormLayout();
  form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
  form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

  lstChem = new ChemicalPicker(protocol.context().chemicalNames, chemicalFrame);
  lstChem->setObjectName(QStringLiteral("lstChem"));
  AddLabelledRow(*form, QStringLiteral("Chemical:"), lstChem);

  scrThreshold = NewSlider(0, 255, chemicalFrame);
  scrThreshold->setObjectName(QStringLiteral("scrThreshold"));
  AddLabelledRow(*form, QStringLiteral("Threshold:"), scrThreshold);

  scrNominal = NewSlider(0, 255, chemicalFrame);
  scrNominal->setObjectName(QStringLiteral("scrNominal"));
  AddLabelledRow(*form, QStringLiteral("Nominal:"), scrNominal);

  scrGain = NewSlider(0, 255, chemicalFrame);
  scrGain->setObjectName(QStringLiteral("scrGain"));
  AddLabelledRow(*form, QStringLiteral("Gain:"), scrGain);
  chemicalLayout->addLayout(form);

  const char* flagCaptions[2] = {"Output REDUCES with increased stimulation",
                                 "Digital (o/p=nominal+/-gain if sig > threshold"};
  for (int bit = 0; bit < 2; ++bit) {
    QCheckBox* box = flags_.Add(bit, QString::fromLatin1(flagCaptions[bit]), chemicalFrame);
    box->setObjectName(QStringLiteral("chkFlags%1").arg(bit));
    chkFlags[static_cast<std::size_t>(bit)] = box;
    chemicalLayout->addWidget(box);
  }
  KindLayout()->addWidget(chemicalFrame);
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
