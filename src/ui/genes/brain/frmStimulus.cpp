/*
 * Builds the stimulus gene's editing window in two columns and binds its controls to the gene. The
 * left column describes the stimulus and how it is felt, the right one holds the emitted chemicals
 * with their amounts. All controls are created first and bound at the end. In the chemicals column
 * one index names the widgets, places them in the grid and selects the gene's array elements they
 * edit.
 */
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

namespace tessaly {

namespace {

namespace bv = BrainVocabulary;

// The largest value a byte can hold, so neurones 0 to 254 keep their own numbers in the gene.
constexpr int NoNeurone = 255;

}  // namespace

frmStimulus::frmStimulus(EditorProtocol& protocol) : GeneEditorFor(protocol, WidthTwips, HeightTwips, HelpPage) {
  auto* columns = new QHBoxLayout();

  // Left: what the stimulus is and how it is felt.
  stimulusFrame = new QGroupBox(QStringLiteral("Stimulus"), this);
  auto* stimulusLayout = new QVBoxLayout(stimulusFrame);
  auto* form = new QFormLayout();
  form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Lets the lists and sliders widen with the column, also under styles whose forms would keep
  // fields at their preferred size.
  form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

  lstStim = NewRowList("lstStim", bv::StimulusNames, QStringLiteral("(stimulus %1)"), stimulusFrame);
  AddLabelledRow(*form, QStringLiteral("Stimulus:"), lstStim);

  scrSignificance = NewSlider(0, 255, stimulusFrame);
  scrSignificance->setObjectName(QStringLiteral("scrSignificance"));
  AddLabelledRow(*form, QStringLiteral("Significance:"), scrSignificance);

  lstNeu = NewRowList("lstNeu", bv::SensoryNames, QStringLiteral("(neurone %1)"), stimulusFrame);
  // Row 0 is "<none>" (255); a neurone without a row is named and kept.
  lstNeu->SetFirstRowValue(NoNeurone);
  AddLabelledRow(*form, QStringLiteral("Sensory Neurone:"), lstNeu);

  scrIntensity = NewSlider(0, 255, stimulusFrame);
  scrIntensity->setObjectName(QStringLiteral("scrIntensity"));
  AddLabelledRow(*form, QStringLiteral("Intensity:"), scrIntensity);
  stimulusLayout->addLayout(form);

  // The captions are in bit order, starting at bit 0: a gene whose Features is 5 (binary 101) has
  // the first and third boxes checked. This call also fills features_, so it has to come before
  // features_ is bound below.
  chkFeatures = NewBitBoxes(
      features_, "chkFeatures",
      {"Modulate using sensory signal", "Add offset to neu (eg. word#)", "Detected even if asleep"}, stimulusFrame);
  for (QCheckBox* box : chkFeatures) stimulusLayout->addWidget(box);
  stimulusLayout->addStretch(1);
  columns->addWidget(stimulusFrame, 1);

  // Right: the four chemicals emitted, each a list over its amount.
  chemicalsFrame = new QGroupBox(QStringLiteral("Chemicals Emitted"), this);
  auto* chemicals = new QGridLayout(chemicalsFrame);
  chemicals->setVerticalSpacing(2);
  // Each chemical uses two grid rows: its list on row 2k across both columns, its amount on row 2k
  // + 1. For k = 1 these are rows 2 and 3.
  for (int k = 0; k < ChemicalCount; ++k) {
    const auto index = static_cast<std::size_t>(k);
    lstChem[index] = NewChemicalPicker(QStringLiteral("lstChem%1").arg(k), chemicalsFrame);
    chemicals->addWidget(lstChem[index], 2 * k, 0, 1, 2);

    scrAmount[index] = NewSlider(0, 255, chemicalsFrame);
    scrAmount[index]->setObjectName(QStringLiteral("scrAmount%1").arg(k));
    chemicals->addWidget(Labelled(QStringLiteral("Amount:"), scrAmount[index], chemicalsFrame), 2 * k + 1, 0);
    chemicals->addWidget(scrAmount[index], 2 * k + 1, 1);
    // A taller amount row sets one chemical apart from the next; the last has none below it and
    // needs no gap.
    if (k + 1 < ChemicalCount) chemicals->setRowMinimumHeight(2 * k + 1, 24);
  }
  chemicals->setColumnStretch(1, 1);
  // Row 8 is empty, one below the last amount on row 7, and takes the spare height so that the
  // pairs stay together at the top.
  chemicals->setRowStretch(2 * ChemicalCount, 1);
  columns->addWidget(chemicalsFrame, 1);

  KindLayout()->addLayout(columns);

  Bind(*lstStim, &clsStimulus::stimulus);
  Bind(*scrSignificance, &clsStimulus::Significance);
  Bind(*lstNeu, &clsStimulus::Neu);
  Bind(*scrIntensity, &clsStimulus::Intensity);
  // Bits 3-7 have no box and become 0.
  Bind(features_, &clsStimulus::Features);
  // The gene keeps chemicals and amounts in two separate arrays, so the same k has to be used for
  // both or an amount would belong to another chemical.
  for (std::size_t k = 0; k < lstChem.size(); ++k) {
    Bind(*lstChem[k], Element(&clsStimulus::Chem, k));
    Bind(*scrAmount[k], Element(&clsStimulus::Amount, k));
  }
}

}  // namespace tessaly
