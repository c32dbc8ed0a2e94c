/*
 * Builds the window for the species gene: a genus list, two moniker boxes and a note in one frame.
 * The constructor does all the work, first making the controls and then binding three of them to
 * members of clsSpecies. The bindings come last because they dereference the controls made above.
 */
#include "genome/frmSpecies.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "genome/clsSpecies.h"

namespace tessaly {

frmSpecies::frmSpecies(EditorProtocol& protocol) : GeneEditorFor(protocol, WidthTwips, HeightTwips, HelpPage) {
  speciesFrame = new QGroupBox(QStringLiteral("Species Gene"), this);
  auto* frameLayout = new QVBoxLayout(speciesFrame);
  auto* form = new QFormLayout();
  form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);

  lstGenus = NewRowList("lstGenus", SpeciesNames, QStringLiteral("(species %1)"), speciesFrame);
  AddLabelledRow(*form, QStringLiteral("Species of Creature:"), lstGenus);

  // The order here gives the rows their meaning: index 0 is the mother and index 1 the father, and
  // the bindings to Mum and Dad below rely on it.
  const char* monikerLabels[2] = {"Mothers genome moniker:", "Fathers genome moniker:"};
  for (std::size_t i = 0; i < txtFamily.size(); ++i) {
    txtFamily[i] = new MonikerBox(speciesFrame);
    txtFamily[i]->setObjectName(QStringLiteral("txtFamily%1").arg(i));
    // Disabled against typing, yet bound below like the genus list.
    txtFamily[i]->setEnabled(false);
    form->addRow(new QLabel(QString::fromLatin1(monikerLabels[i]), speciesFrame), txtFamily[i]);
  }
  frameLayout->addLayout(form);

  noteLabel = new QLabel(QStringLiteral("(Moniker information is automatic after the first generation)"), speciesFrame);
  noteLabel->setAlignment(Qt::AlignCenter);
  noteLabel->setWordWrap(true);
  frameLayout->addWidget(noteLabel);

  KindLayout()->addWidget(speciesFrame);
  SetHeaderEnabled(false);

  // A genus without a list row is named and kept; a moniker still showing
  // the text it was shown with is kept byte for byte.
  Bind(*lstGenus, &clsSpecies::Genus);
  Bind(*txtFamily[0], &clsSpecies::Mum);
  Bind(*txtFamily[1], &clsSpecies::Dad);
}

}  // namespace tessaly
