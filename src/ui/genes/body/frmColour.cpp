/*
 * Builds the pigment gene's editor, a list of three pigments over an intensity slider with
 * captions at its ends and middle. Both controls get a starting state and a place in the grid
 * before they are bound to clsColour.
 */
#include "genes/body/frmColour.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

#include "genome/controls/ByteRowList.h"
#include "genome/controls/ByteSlider.h"

namespace tessaly {

namespace {

constexpr const char* PigmentNames[] = {"Red", "Green", "Blue"};

}  // namespace

frmColour::frmColour(EditorProtocol& protocol) : GeneEditorFor(protocol, WidthTwips, HeightTwips, HelpPage) {
  colourFrame = new QGroupBox(QStringLiteral("Colour Information"), this);
  auto* grid = new QGridLayout(colourFrame);

  lstPigment = NewRowList("lstPigment", PigmentNames, QStringLiteral("(pigment %1)"), colourFrame);
  auto* pigmentRow = new QHBoxLayout();
  pigmentRow->addWidget(Labelled(QStringLiteral("Pigment:"), lstPigment, colourFrame));
  pigmentRow->addWidget(lstPigment);
  pigmentRow->addStretch(1);
  grid->addLayout(pigmentRow, 0, 0, 1, 3);

  // "Normal" stands above the middle of the slider, "Muted" and "Bright"
  // at its ends.
  scrIntensity = NewSlider(0, 255, colourFrame);
  scrIntensity->setObjectName(QStringLiteral("scrIntensity"));
  // 128 is the middle of 0 to 255, so the slider starts below the "Normal" caption.
  scrIntensity->SetStoredValue(128);
  auto* normal = new QLabel(QStringLiteral("Normal"), colourFrame);
  normal->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  grid->addWidget(normal, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("Muted"), colourFrame), 2, 0);
  grid->addWidget(scrIntensity, 2, 1);
  grid->addWidget(new QLabel(QStringLiteral("Bright"), colourFrame), 2, 2);
  // Only the slider's column takes extra width, which keeps "Normal" centred over the slider and
  // the other two captions at its ends.
  grid->setColumnStretch(1, 1);

  KindLayout()->addWidget(colourFrame);

  Bind(*lstPigment, &clsColour::Pigment);
  Bind(*scrIntensity, &clsColour::Intensity);
}

}  // namespace tessaly
