#pragma once

#include <QWidget>

class QLabel;
class QTreeWidget;

namespace tessaly {

class AppContext;

// The "Genotype" page: gene counts by kind against the reference genome,
// and the table of brain lobes.
class GenotypePage : public QWidget {
  Q_OBJECT

 public:
  GenotypePage(AppContext& context, QWidget* parent = nullptr);

  // Counts and shows; the summary is then current. When a busy dialog is
  // up, the counting pass moves its bar.
  void RecomputeGeneticSummary();
  // Recomputes under its own busy dialog, only when the summary is stale.
  void UpdateGeneticSummary();
  // The summary shown is old: it is counted again when the page is shown.
  // Until the page is first built, the main window marks the summary old itself.
  void MarkSummaryStale();

  QTreeWidget* GenotypeListView() const { return genotypeList_; }
  QTreeWidget* BrainLobeListView() const { return lobeList_; }
  QLabel* GeneticSummaryLabel() const { return geneticLabel_; }
  QLabel* BrainLobeSummaryLabel() const { return lobeLabel_; }

 private:
  AppContext& context_;
  QTreeWidget* genotypeList_;
  QLabel* geneticLabel_;
  QTreeWidget* lobeList_;
  QLabel* lobeLabel_;
};

}  // namespace tessaly
