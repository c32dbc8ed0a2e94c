/*
 * Builds two full-range sliders in one labelled form, the first for the gene's rotation and the
 * second for its swap, then binds each to its member once both exist.
 */
#include "genes/body/frmColourBleed.h"

#include <QFormLayout>
#include <QGroupBox>

#include "genome/controls/ByteSlider.h"

namespace tessaly {

frmColourBleed::frmColourBleed(EditorProtocol& protocol)
    : GeneEditorFor(protocol, WidthTwips, HeightTwips, HelpPage) {
  colourFrame = new QGroupBox(QStringLiteral("Colour Information"), this);
  auto* form = new QFormLayout(colourFrame);
  // Some platform styles keep form fields at their preferred size; this lets the sliders take the
  // free width everywhere.
  form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

  // Both start in the middle until a gene's values are shown.
  scrRotation = NewSlider(0, 255, colourFrame);
  scrRotation->setObjectName(QStringLiteral("scrRotation"));
  scrRotation->SetStoredValue(128);
  AddLabelledRow(*form, QStringLiteral("Rotation:"), scrRotation);

  scrSwap = NewSlider(0, 255, colourFrame);
  scrSwap->setObjectName(QStringLiteral("scrSwap"));
  scrSwap->SetStoredValue(128);
  AddLabelledRow(*form, QStringLiteral("Swap:"), scrSwap);

  KindLayout()->addWidget(colourFrame);

  Bind(*scrRotation, &clsColourBleed::Rotation);
  Bind(*scrSwap, &clsColourBleed::Swap);
}

}  // namespace tessaly
