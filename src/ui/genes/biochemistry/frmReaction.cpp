/*
 * Lays out a reaction gene as an equation of four terms, two reactants above two products, with a
 * decay slider for the rate below. The constructor creates the controls first and binds them to
 * the gene last. A term's number picks its controls, their object names and its elements in Conc
 * and Chem alike, so these must stay in step.
 */
#include "genes/biochemistry/frmReaction.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "genome/EditorProtocol.h"
#include "genome/controls/ByteSlider.h"
#include "genome/controls/ChemicalPicker.h"
#include "genome/controls/CountBox.h"

namespace tessaly {

namespace {

QLabel* Sign(const char* text, QWidget* parent) {
  auto* sign = new QLabel(QString::fromLatin1(text), parent);
  sign->setAlignment(Qt::AlignCenter);
  return sign;
}

}  // namespace

frmReaction::frmReaction(EditorProtocol& protocol) : GeneEditorFor(protocol, WidthTwips, HeightTwips, HelpPage) {
  detailsFrame = new QGroupBox(QStringLiteral("Reaction Details"), this);
  auto* details = new QGridLayout(detailsFrame);
  details->setHorizontalSpacing(4);

  // Each row of the equation: [sign] count chemical + count chemical.
  const auto addTerm = [&](int term, int row, int column) {
    const auto index = static_cast<std::size_t>(term);
    txtConc[index] = new CountBox(LowestCount, HighestCount, detailsFrame);
    txtConc[index]->setObjectName(QStringLiteral("txtConc%1").arg(term));
    details->addWidget(txtConc[index], row, column);
    lstChem[index] = NewChemicalPicker(QStringLiteral("lstChem%1").arg(term), detailsFrame);
    SetListWidth(*lstChem[index], 8);
    details->addWidget(lstChem[index], row, column + 1);
  };
  details->addWidget(new QLabel(QStringLiteral("Reactants:"), detailsFrame), 0, 0, 1, 6);
  // Reactants start in column 1 although column 0 is empty in their row, so that they line up with
  // the products, which have the "=" there.
  addTerm(0, 1, 1);
  details->addWidget(Sign("+", detailsFrame), 1, 3);
  addTerm(1, 1, 4);
  details->addWidget(new QLabel(QStringLiteral("Product(s)"), detailsFrame), 2, 0, 1, 6);
  details->addWidget(Sign("=", detailsFrame), 3, 0);
  addTerm(2, 3, 1);
  details->addWidget(Sign("+", detailsFrame), 3, 3);
  addTerm(3, 3, 4);
  // Columns 2 and 5 hold the chemical lists, so these share the spare width and the counts and
  // signs stay narrow.
  details->setColumnStretch(2, 1);
  details->setColumnStretch(5, 1);
  details->setColumnMinimumWidth(0, 12);
  KindLayout()->addWidget(detailsFrame);

  rateFrame = new QGroupBox(QStringLiteral("Reaction Rate"), this);
  auto* rate = new QVBoxLayout(rateFrame);
  scrRate = NewDecaySlider(rateFrame);
  scrRate->setObjectName(QStringLiteral("scrRate"));
  rate->addWidget(scrRate);
  auto* ends = new QHBoxLayout();
  ends->addWidget(Labelled(QStringLiteral("Extremely slow"), scrRate, rateFrame));
  // The stretches of 3 and 1 put "Fast" about three quarters of the way along the free space.
  ends->addStretch(3);
  ends->addWidget(new QLabel(QStringLiteral("Fast"), rateFrame));
  ends->addStretch(1);
  ends->addWidget(new QLabel(QStringLiteral("Instant"), rateFrame));
  rate->addLayout(ends);
  KindLayout()->addWidget(rateFrame);
  KindLayout()->addStretch(1);

  // Terms 0 and 1 are stored as the reactants, 2 and 3 as the products.
  for (std::size_t term = 0; term < txtConc.size(); ++term) {
    Bind(*txtConc[term], Element(&clsReaction::Conc, term));
    Bind(*lstChem[term], Element(&clsReaction::Chem, term));
  }
  // A rate between two steps shows at the nearest (an exact half at the even
  // one) and is written as that step; 252-255 lie beyond the slow end and
  // stay as they are until the slider moves.
  Bind(*scrRate, &clsReaction::Rate);
}

}  // namespace tessaly
