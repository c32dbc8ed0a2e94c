/*
 * Builds the window for one chemical and its concentration, then binds the two controls to the
 * gene's Chem and Conc, so the constructor holds no code of its own for loading or storing them.
 */
#include "genes/biochemistry/frmInject.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "genome/EditorProtocol.h"
#include "genome/controls/ByteSlider.h"
#include "genome/controls/ChemicalPicker.h"

namespace tessaly {

frmInject::frmInject(EditorProtocol& protocol) : GeneEditorFor(protocol, WidthTwips, HeightTwips, HelpPage) {
  chemicalFrame = new QGroupBox(QStringLiteral("Chemical Information"), this);
  auto* layout = new QVBoxLayout(chemicalFrame);

  lstChem = NewChemicalPicker(QStringLiteral("lstChem"), chemicalFrame);
  auto* chemicalRow = new QHBoxLayout();
  // Labelled gets the list only to go with its caption; the list itself is added to the row
  // separately and takes the spare width.
  chemicalRow->addWidget(Labelled(QStringLiteral("Chemical:"), lstChem, chemicalFrame));
  chemicalRow->addWidget(lstChem, 1);
  layout->addLayout(chemicalRow);

  scrConc = NewSlider(0, 255, chemicalFrame);
  scrConc->setObjectName(QStringLiteral("scrConc"));
  layout->addWidget(Labelled(QStringLiteral("Concentration:"), scrConc, chemicalFrame));
  layout->addWidget(scrConc);
  KindLayout()->addWidget(chemicalFrame);
  KindLayout()->addStretch(1);

  Bind(*lstChem, &clsInject::Chem);
  Bind(*scrConc, &clsInject::Conc);
}

}  // namespace tessaly
