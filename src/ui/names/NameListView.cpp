/*
 * Shows rows as a flat, single-selection list of three text columns and opens a menu on right
 * click. Callers know a row by its position, so Fill rebuilds the whole list and restores the
 * selection by position, not by name. Sorting stays off because positions must match the order of
 * the rows given.
 */
#include "names/NameListView.h"

#include <QCursor>
#include <QMenu>
#include <QMouseEvent>

#include "app/Ansi.h"

namespace tessaly {

NameListView::NameListView(const char* name, const QStringList& headers, QWidget* parent) : QTreeWidget(parent) {
  setObjectName(QString::fromLatin1(name));
  setHeaderLabels(headers);
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSortingEnabled(false);
}

void NameListView::Fill(const std::vector<ListRow>& rows) {
  // Read before clear(), which drops the selection.
  const int selected = SelectedRow();
  setUpdatesEnabled(false);
  clear();
  QList<QTreeWidgetItem*> items;
  items.reserve(static_cast<qsizetype>(rows.size()));
  for (const ListRow& row : rows) {
    items.append(new QTreeWidgetItem({FromAnsi(row.text), FromAnsi(row.first), FromAnsi(row.second)}));
  }
  addTopLevelItems(items);
  // With row 4 of five selected and one row gone, 4 < 4 fails and nothing is selected; with row 2
  // selected, whatever now stands at position 2 is.
  if (selected >= 0 && selected < topLevelItemCount()) {
    setCurrentItem(topLevelItem(selected));
    scrollToItem(topLevelItem(selected));
  }
  setUpdatesEnabled(true);
}

int NameListView::SelectedRow() const {
  const QList<QTreeWidgetItem*> selected = selectedItems();
  if (selected.isEmpty()) return -1;
  return indexOfTopLevelItem(selected.front());
}

QString NameListView::SelectedText() const {
  const QList<QTreeWidgetItem*> selected = selectedItems();
  return selected.isEmpty() ? QString() : selected.front()->text(0);
}

void NameListView::mouseReleaseEvent(QMouseEvent* event) {
  QTreeWidget::mouseReleaseEvent(event);
  // popup() returns at once; the chosen action runs later, from the menu.
  if (event->button() == Qt::RightButton && popup_ != nullptr) popup_->popup(QCursor::pos());
}

}  // namespace tessaly
