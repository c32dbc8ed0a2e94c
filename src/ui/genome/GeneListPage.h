#pragma once

#include <QWidget>

class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tessaly {

class AppContext;
class Gene;
class GeneRow;

// The "Gene Editor" page: one row per gene slot and the four gene command
// buttons. A row finds its gene through the number in its first column, so
// sorting never breaks the link. The rows follow the genome document's
// signals.
class GeneListPage : public QWidget {
  Q_OBJECT

 public:
  static constexpr int ColumnCount = 6;
  static constexpr int TypeColumn = 5;

  GeneListPage(AppContext& context, QWidget* parent = nullptr);

  // Rebuilds every row, sorted by the current sort column, then announces
  // listRebuilt() (the genetic summary is recomputed from it).
  void RefreshGeneList();
  // Rewrites the row of one gene and announces rowRefreshed() (the summary
  // is then stale).
  void RefreshGeneRow(const Gene& gene);
  // Adds the row of the gene in slot `index` at its sorted place.
  void AddGeneRow(int index);
  // The number in the first column of the selected row, or -1.
  int SelectedGeneIndex() const;

  // The column rows are sorted by (0 until a header is clicked).
  int SortColumn() const { return sortColumn_; }
  void SortByColumn(int column);

  QTreeWidget* GeneListListView() const { return list_; }
  QMenu* GenePopUpMenu() const { return popup_; }

 signals:
  void editRequested();
  void deleteRequested();
  void renameRequested();
  void newRequested();
  void listRebuilt();
  void rowRefreshed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillGeneRow(GeneRow& row, int index);
  void OnGeneInserted(int slot);
  void OnGeneRemoved();
  void FitTypeColumn();
  // Only wider, for the text of one row.
  void WidenTypeColumnFor(int row);
  // The list row showing the gene in the slot, or -1.
  int RowOfSlot(int slot) const;
  // Makes the row current and selected, and scrolls it into view.
  void SelectRow(int row);
  void OnCaptionChanged(int type, int subtype, int id);

  AppContext& context_;
  QTreeWidget* list_;
  QMenu* popup_;
  int sortColumn_ = 0;
  static constexpr int TypeColumnWidth = 280;
};

}  // namespace tessaly
