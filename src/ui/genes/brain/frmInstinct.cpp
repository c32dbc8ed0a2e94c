/*
 * Builds the instinct gene's editing window and ties each control to a member of the gene. The
 * constructor does all the work in two phases: it creates the controls frame by frame, then binds
 * them in one block at the end. Each condition pairs a lobe list with a neurone list constructed
 * from it, so the two are bound as a unit, while the decision, the chemical and the amount are
 * bound one by one.
 */
#include "genes/brain/frmInstinct.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

#include "app/Ansi.h"
#include "app/AppContext.h"
#include "genes/brain/BrainVocabulary.h"
#include "genes/brain/InstinctNeuroneList.h"
#include "genes/brain/InstinctVocabulary.h"
#include "genome/EditorProtocol.h"
#include "genome/controls/ByteRowList.h"
#include "genome/controls/ByteSlider.h"
#include "genome/controls/ChemicalPicker.h"
#include "genome/controls/FoldedRowList.h"

namespace tessaly {

namespace {

namespace bv = BrainVocabulary;
namespace iv = InstinctVocabulary;

// Shared by the lobe, neurone and decision lists, so one change here resizes them all; the
// chemical picker is not given it.
constexpr int ListCharacters = 14;

// Returns the pointer it was given with its own type, so a list can be created, named and stored
// in one expression. Qt::StrongFocus gives focus by Tab and by click, but not by the mouse wheel.
template <class List>
List* Named(List* list, const QString& name) {
  list->setObjectName(name);
  list->setFocusPolicy(Qt::StrongFocus);
  return list;
}

}  // namespace

frmInstinct::frmInstinct(EditorProtocol& protocol) : GeneEditorFor(protocol, WidthTwips, HeightTwips, HelpPage) {
  // The conditions: a lobe and one of its neurones per row.
  conditionsFrame = new QGroupBox(QStringLiteral("When this is true: (lobe/cell)"), this);
  auto* conditions = new QGridLayout(conditionsFrame);
  conditions->setVerticalSpacing(3);
  for (int k = 0; k < ConditionCount; ++k) {
    const auto index = static_cast<std::size_t>(k);
    // Has to be created before the neurone list of the same row, whose constructor takes this list
    // by reference.
    lstLobe[index] = Named(new FoldedRowList(FoldedRowList::Fold::Modulo, conditionsFrame), QStringLiteral("lstLobe%1").arg(k));
    SetListWidth(*lstLobe[index], ListCharacters);
    FillList(*lstLobe[index], iv::LobeEntries());
    // Any choice of lobe, the user's or the gene's, refills its neurones.
    lstNeu[index] = Named(new InstinctNeuroneList(*lstLobe[index], conditionsFrame), QStringLiteral("lstNeu%1").arg(k));
    SetListWidth(*lstNeu[index], ListCharacters);
    conditions->addWidget(lstLobe[index], k, 0);
    conditions->addWidget(lstNeu[index], k, 1);
  }
  // Only the two list columns have a stretch, so they share spare width 47 to 53 and the note's
  // column gets none.
  conditions->setColumnStretch(0, 47);
  conditions->setColumnStretch(1, 53);
  auto* note = new QLabel(QStringLiteral("Lobes and neurones to stimulate"), conditionsFrame);
  note->setWordWrap(true);
  note->setAlignment(Qt::AlignCenter);
  // Spans rows 0 to 2, beside all three conditions; the warning then takes row 3, across all three
  // columns.
  conditions->addWidget(note, 0, 2, ConditionCount, 1);
  warningLabel =
      new QLabel(QStringLiteral("WARNING: Only those lobes that are flagged as perceptible should be used"), conditionsFrame);
  warningLabel->setObjectName(QStringLiteral("lblWarning"));
  warningLabel->setWordWrap(true);
  QPalette red = warningLabel->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  warningLabel->setPalette(red);
  conditions->addWidget(warningLabel, ConditionCount, 0, 1, 3);
  KindLayout()->addWidget(conditionsFrame);

  auto* bottom = new QHBoxLayout();

  // The decision.
  motorFrame = new QGroupBox(QStringLiteral("... and you do this:"), this);
  auto* motor = new QVBoxLayout(motorFrame);
  lstMotor = NewRowList("lstMotor", bv::DecisionNames, QStringLiteral("(decision %1)"), motorFrame);
  SetListWidth(*lstMotor, ListCharacters);
  motor->addWidget(lstMotor);
  motor->addStretch(1);
  // Stretch 1 here against 2 for the reward frame: the decision gets a third of the spare width.
  bottom->addWidget(motorFrame, 1);

  // The reward or punishment. Its chemical names are read once, here.
  reinforcerFrame = new QGroupBox(QStringLiteral("... reward/punish like this:"), this);
  auto* reinforcer = new QGridLayout(reinforcerFrame);
  reinforcer->setVerticalSpacing(2);
  lstReinforcer = NewChemicalPicker(QStringLiteral("lstReinforcer"), reinforcerFrame);
  lstReinforcer->SetFollowsRenames(false);
  reinforcer->addWidget(lstReinforcer, 0, 0);
  auto* chemicalNote = new QLabel(QStringLiteral("Chemical - usually [Reward] or [Punish]"), reinforcerFrame);
  chemicalNote->setWordWrap(true);
  reinforcer->addWidget(chemicalNote, 0, 1);
  scrReinforcement = NewSlider(0, 255, reinforcerFrame);
  scrReinforcement->setObjectName(QStringLiteral("scrReinforcement"));
  reinforcer->addWidget(scrReinforcement, 1, 0);
  reinforcer->addWidget(Labelled(QStringLiteral("Amount"), scrReinforcement, reinforcerFrame), 1, 1);
  reinforcer->setColumnStretch(0, 1);
  bottom->addWidget(reinforcerFrame, 2);

  KindLayout()->addLayout(bottom);

  // Each condition's lobe and neurone go together: the lobe first, which
  // refills its neurones, then the neurone (one past the lobe's list shows
  // as its first entry).
  for (std::size_t k = 0; k < lstLobe.size(); ++k) {
    BindTogether(*lstLobe[k], Element(&clsInstinct::lobe, k), *lstNeu[k], Element(&clsInstinct::Neu, k));
  }
  // Binding takes references to the controls, so it has to stay below their creation; a pointer
  // dereferenced earlier would still be null.
  Bind(*lstMotor, &clsInstinct::Motor);
  Bind(*lstReinforcer, &clsInstinct::Reinforcer);
  Bind(*scrReinforcement, &clsInstinct::Reinforcement);
}

}  // namespace tessaly
