#include "genes/brain/frmStimulus.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "genes/brain/BrainVocabulary.h"
#include "genome/EditorProtocol.h"
#include "genome/controls/ByteRowList.h"
#include "genome/controls/ByteSlider.h"
#include "genome/controls/ChemicalPicker.h"
#include "settings/HelpController.h"

namespace tessaly {

namespace {

namespace bv = BrainVocabulary;

constexpr int NoNeurone = 255;
constexpr int SliderLargeChange = 16;

}  // namespace

frmStimulus::frmStimulus(EditorProtocol& protocol) : GeneEditorFor(protocol, WidthTwips, HeightTwips) {
  setProperty(HelpController::TopicProperty, QStringLiteral("brain.html"));
  auto* columns = new QHBoxLayout();

  // Left: what the stimulus is and how it is felt.
  stimulusFrame = new QGroupBox(QStringLiteral("Stimulus"), this);
  auto* stimulusLayout = new QVBoxLayout(stimulusFrame);
  auto* form = new QFormLayout();
  form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
  form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

  const auto addRow = [&](const char* caption, QWidget* field) {
    auto* label = new QLabel(QString::fromLatin1(caption), stimulusFrame);
    label->setBuddy(field);
    form->addRow(label, field);
  };

  lstStim = new ByteRowList(stimulusFrame);
  lstStim->setObjectName(QStringLiteral("lstStim"));
  for (const char* name : bv::StimulusNames) lstStim->addItem(QString::fromLatin1(name));
  lstStim->setCurrentIndex(0);
  addRow("Stimulus:", lstStim);

  scrSignificance = NewSlider(stimulusFrame);
  scrSignificance->setObjectName(QStringLiteral("scrSignificance"));
  addRow("Significance:", scrSignificance);

  lstNeu = new ByteRowList(stimulusFrame);
  lstNeu->setObjectName(QStringLiteral("lstNeu"));
  for (const char* name : bv::SensoryNames) lstNeu->addItem(QString::fromLatin1(name));
  lstNeu->setCurrentIndex(0);
  addRow("Sensory Neurone:", lstNeu);

  scrIntensity = NewSlider(stimulusFrame);
  scrIntensity->setObjectName(QStringLiteral("scrIntensity"));
  addRow("Intensity:", scrIntensity);
  stimulusLayout->addLayout(form);

  const char* featureCaptions[3] = {"Modulate using sensory signal", "Add offset to neu (eg. word#)",
                                    "Detected even if asleep"};
  for (int bit = 0; bit < 3; ++bit) {
    QCheckBox* box = features_.Add(bit, QString::fromLatin1(featureCaptions[bit]), stimulusFrame);
    box->setObjectName(QStringLiteral("chkFeatures%1").arg(bit));
    chkFeatures[static_cast<std::size_t>(bit)] = box;
    stimulusLayout->addWidget(box);
  }
  stimulusLayout->addStretch(1);
  columns->addWidget(stimulusFrame, 1);

  // Right: the four chemicals emitted, each a list over its amount.
  chemicalsFrame = new QGroupBox(QStringLiteral("Chemicals Emitted"), this);
  auto* chemicals = new QGridLayout(chemicalsFrame);
  chemicals->setVerticalSpacing(2);
  for (int k = 0; k < ChemicalCount; ++k) {
    const auto index = static_cast<std::size_t>(k);
    lstChem[index] = new ChemicalPicker(protocol.context().chemicalNames, chemicalsFrame);
    lstChem[index]->setObjectName(QStringLiteral("lstChem%1").arg(k));
    chemicals->addWidget(lstChem[index], 2 * k, 0, 1, 2);

    auto* amount = new QLabel(QStringLiteral("Amount:"), chemicalsFrame);
    scrAmount[index] = NewSlider(chemicalsFrame);
    scrAmount[index]->setObjectName(QStringLiteral("scrAmount%1").arg(k));
    amount->setBuddy(scrAmount[index]);
    chemicals->addWidget(amount, 2 * k + 1, 0);
    chemicals->addWidget(scrAmount[index], 2 * k + 1, 1);
    if (k + 1 < ChemicalCount) chemicals->setRowMinimumHeight(2 * k + 1, 24);
  }
  chemicals->setColumnStretch(1, 1);
  chemicals->setRowStretch(2 * ChemicalCount, 1);
  columns->addWidget(chemicalsFrame, 1);

  KindLayout()->addLayout(columns);
}

ByteSlider* frmStimulus::NewSlider(QWidget* parent) {
  auto* slider = new ByteSlider(0, 255, SliderLargeChange, parent);
  connect(slider, &ByteSlider::readout, this, [this](const std::string& text) { ShowReadout(text); });
  return slider;
}

int frmStimulus::NeuroneRow(int neu) { return neu == NoNeurone ? 0 : neu + 1; }

int frmStimulus::NeuroneOfRow(int row) { return row == 0 ? NoNeurone : row - 1; }

void frmStimulus::SetGene(const clsStimulus& stimulus) {
  lstStim->SetRow(stimulus.stimulus, QStringLiteral("(stimulus %1)").arg(stimulus.stimulus));
  scrSignificance->SetStoredValue(stimulus.Significance);
  lstNeu->SetRow(NeuroneRow(stimulus.Neu), QStringLiteral("(neurone %1)").arg(stimulus.Neu));
  scrIntensity->SetStoredValue(stimulus.Intensity);
  features_.SetByte(stimulus.Features);
  for (std::size_t k = 0; k < lstChem.size(); ++k) {
    lstChem[k]->SetChemical(stimulus.Chem[k]);
    scrAmount[k]->SetStoredValue(stimulus.Amount[k]);
  }
}

void frmStimulus::GetGene(clsStimulus& stimulus) {
  stimulus.stimulus = static_cast<std::uint8_t>(lstStim->Row());
  stimulus.Significance = static_cast<std::uint8_t>(scrSignificance->StoredValue());
  stimulus.Neu = static_cast<std::uint8_t>(NeuroneOfRow(lstNeu->Row()));
  stimulus.Intensity = static_cast<std::uint8_t>(scrIntensity->StoredValue());
  // Bits 3-7 have no box and become 0.
  stimulus.Features = features_.Byte();
  for (std::size_t k = 0; k < lstChem.size(); ++k) {
    stimulus.Chem[k] = static_cast<std::uint8_t>(lstChem[k]->Chemical());
    stimulus.Amount[k] = static_cast<std::uint8_t>(scrAmount[k]->StoredValue());
  }
}

}  // namespace tessaly
