#pragma once

#include <QWidget>
#include <vector>

#include "genome/GeneListTexts.h"

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTreeView;

namespace tessaly {

class AppContext;
class Gene;
class GeneListModel;
class GeneListProxy;

// The "Gene Editor" page: a view of the document's gene list model, through
// a sort and filter proxy, with the filter field above it and the four gene
// command buttons below. A row finds its gene through the number in its
// first column, so sorting and filtering never break the link.
class GeneListPage : public QWidget {
  Q_OBJECT

 public:
  static constexpr int ColumnCount = GeneListTexts::ColumnCount;
  static constexpr int TypeColumn = GeneListTexts::TypeColumn;

  GeneListPage(AppContext& context, QWidget* parent = nullptr);

  // Makes every row again, sorted by the current sort column, then announces
  // listRebuilt() (the genetic summary is recomputed from it).
  void RefreshGeneList();
  // Rewrites the row of one gene and announces rowRefreshed() (the summary
  // is then stale).
  void RefreshGeneRow(const Gene& gene);
  // The number in the first column of the current row when it is selected,
  // else of the first selected row in the list's order; -1 when none is.
  int SelectedGeneIndex() const;
  // The slot of every selected row, ascending.
  std::vector<int> SelectedGeneIndexes() const;
  // Selects the rows of the slots (those the filter hides stay unselected);
  // the first becomes current.
  void SelectSlots(const std::vector<int>& indexes);
  void SelectAll();

  // The column rows are sorted by (0 until a header is clicked).
  int SortColumn() const { return sortColumn_; }
  void SortByColumn(int column);

  // The rows shown, and the text of a shown row's column (in the list's
  // order).
  int RowCount() const;
  QString RowText(int row, int column) const;
  // The list row showing the gene in the slot, or -1 (none, or filtered out).
  int RowOfSlot(int slot) const;
  // Makes the row current and the only one selected, and scrolls it into view.
  void SelectRow(int row);
  // The current row, or -1.
  int CurrentRow() const;

  // Puts the keyboard in the filter field with its text selected.
  void FocusFilter();
  void SetFilterText(const QString& text);
  QString FilterText() const;

  QTreeView* GeneListListView() const { return list_; }
  QLineEdit* FilterField() const { return filter_; }
  // "N of M genes shown" beside the field, while a filter is set.
  QLabel* ShownCountLabel() const { return shownCount_; }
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
  void OnDocumentReset();
  void OnGeneInserted(int slot);
  void OnGeneRemoved();
  void OnEditsFinished();
  void FitTypeColumn();
  // Only wider, for the text of one row.
  void WidenTypeColumnFor(int row);
  void AnnounceShownCount();

  AppContext& context_;
  GeneListModel& genes_;
  GeneListProxy* proxy_;
  QLineEdit* filter_;
  QLabel* shownCount_;
  QTreeView* list_;
  QMenu* popup_;
  int sortColumn_ = 0;
  // The view row selected before a removal, kept until the edit is done.
  int rowBeforeRemoval_ = -1;
  static constexpr int TypeColumnWidth = 280;
};

namespace GeneListText {
// "N of M genes shown" for the status bar.
QString ShownCount(int shown, int total);
}  // namespace GeneListText

}  // namespace tessaly
