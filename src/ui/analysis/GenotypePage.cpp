/*
 * Shows two tables, each with a summary line below it, filled from what context_.breakdown finds
 * in the genome. A change to a gene or caption just sets context_.SummaryStale, so editing stays
 * quick. UpdateGeneticSummary counts again if that flag is set and puts up its own busy dialog;
 * RecomputeGeneticSummary counts whatever the flag says, and clears it once both tables are
 * filled.
 */
#include "analysis/GenotypePage.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/Ansi.h"
#include "app/AppContext.h"
#include "app/ProcessingForm.h"
#include "app/Widgets.h"

namespace tessaly {

namespace {

QTreeWidget* MakeList(const char* name, const QStringList& headers, QWidget* parent) {
  auto* list = new QTreeWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setHeaderLabels(headers);
  list->setRootIsDecorated(false);
  // Qt may then measure one row and take the rest to be as high, so rows must not differ in
  // height.
  list->setUniformRowHeights(true);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  return list;
}

const QString NoGenomeLoaded = QStringLiteral("No Genome Loaded");

}  // namespace

GenotypePage::GenotypePage(AppContext& context, QWidget* parent)
    : QWidget(parent),
      context_(context),
      genotypeList_(MakeList("GenotypeListView",
                             {QStringLiteral("Type"), QStringLiteral("Total Present"),
                              QStringLiteral("Mutations from template")},
                             this)),
      geneticLabel_(MakeLabel("GeneticSummaryLabel", NoGenomeLoaded, this)),
      lobeList_(MakeList("BrainLobeListView",
                         {QStringLiteral("Lobe #"), QStringLiteral("Name"), QStringLiteral("Width"),
                          QStringLiteral("Height"), QStringLiteral("Neurones"), QStringLiteral("State Rule")},
                         this)),
      lobeLabel_(MakeLabel("BrainLobeSummaryLabel", NoGenomeLoaded, this)) {
  setObjectName(QStringLiteral("GenotypePage"));
  genotypeList_->setColumnWidth(0, 200);
  genotypeList_->setColumnWidth(1, 90);
  lobeList_->setColumnWidth(0, 50);
  lobeList_->setColumnWidth(1, 160);
  // Width, Height and Neurones get equal columns; State Rule, the last, takes the room that is
  // left.
  for (int c = 2; c < 5; ++c) lobeList_->setColumnWidth(c, 60);

  auto* breakdown = new QGroupBox(QStringLiteral("Genetic Breakdown"), this);
  auto* breakdownLayout = new QVBoxLayout(breakdown);
  breakdownLayout->addWidget(genotypeList_, 1);
  breakdownLayout->addWidget(geneticLabel_);
  auto* brain = new QGroupBox(QStringLiteral("Brain"), this);
  auto* brainLayout = new QVBoxLayout(brain);
  brainLayout->addWidget(lobeList_, 1);
  brainLayout->addWidget(lobeLabel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(breakdown, 3);
  layout->addWidget(brain, 2);

  // Any change to a gene or a caption makes the shown summary old; it is
  // counted again when the page is shown (a rebuilt gene list counts it at once).
  const GenomeDocument& document = context_.document;
  const auto stale = [this] { MarkSummaryStale(); };
  connect(&document, &GenomeDocument::geneChanged, this, stale);
  connect(&document, &GenomeDocument::captionChanged, this, stale);
  connect(&document, &GenomeDocument::geneInserted, this, stale);
  connect(&document, &GenomeDocument::geneRemoved, this, stale);
}

void GenotypePage::RecomputeGeneticSummary() {
  // The dialog is looked up at each step, as it may belong to UpdateGeneticSummary or to another
  // caller, or be hidden by now. Without a visible one the count runs on silently.
  context_.breakdown.CountGeneKinds(context_.document.genome(), [](int percent) {
    ProcessingForm* busy = ProcessingForm::Current();
    if (busy != nullptr && busy->isVisible()) busy->SetProgress(percent);
  });
  const GeneticSummary summary = context_.breakdown.ShowGeneticSummary(context_.document.genome(), context_.document.captions());

  genotypeList_->clear();
  // The rows are made without a parent and added in one go; the list then owns them.
  QList<QTreeWidgetItem*> rows;
  for (const BreakdownRow& r : summary.breakdown) {
    rows.append(new QTreeWidgetItem({FromAnsi(r.type), FromAnsi(r.totalPresent), FromAnsi(r.mutationsFromTemplate)}));
  }
  genotypeList_->addTopLevelItems(rows);
  geneticLabel_->setText(FromAnsi(summary.geneticSummaryLabel));

  lobeList_->clear();
  // The first list owns its rows by now, so this drops the pointers and deletes nothing.
  rows.clear();
  for (const LobeRow& r : summary.lobes) {
    rows.append(new QTreeWidgetItem({FromAnsi(r.lobeNumber), FromAnsi(r.name), FromAnsi(r.width),
                                     FromAnsi(r.height), FromAnsi(r.neurones), FromAnsi(r.stateRule)}));
  }
  lobeList_->addTopLevelItems(rows);
  lobeLabel_->setText(FromAnsi(summary.brainLobeSummaryLabel));
  // Cleared last, when both tables and labels show the new counts.
  context_.SummaryStale = false;
}

void GenotypePage::MarkSummaryStale() { context_.SummaryStale = true; }

void GenotypePage::UpdateGeneticSummary() {
  if (!context_.SummaryStale) return;
  // On the stack, so the dialog goes away when the method returns; the counting pass reaches it
  // through ProcessingForm::Current.
  ProcessingForm busy(window());
  busy.setWindowTitle(QStringLiteral("Updating genetic summary..."));
  busy.ShowBusy();
  RecomputeGeneticSummary();
  // The dialog may have been hidden during the count, and is then left alone.
  if (busy.isVisible()) busy.SetProgress(100);
}

}  // namespace tessaly
