/*
 * Shows name-list rows as a flat three-column tree whose row position serves as the entry's
 * number. Fill rebuilds all items from the given rows and carries the selection over by position.
 * Tooltip events are taken over so that only cut texts get one, and releasing the right button
 * opens the menu set by the owner.
 */
#include "names/NameListView.h"

#include <QCursor>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>
#include <algorithm>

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

// The selected position is read first because clear() drops the selection with the items. With row
// 7 selected, a refill of 100 rows selects row 7 again, while a refill of 5 rows leaves nothing
// selected.
void NameListView::Fill(const std::vector<ListRow>& rows) {
  const int selected = SelectedRow();
  setUpdatesEnabled(false);
  clear();
  QList<QTreeWidgetItem*> items;
  items.reserve(static_cast<qsizetype>(rows.size()));
  for (const ListRow& row : rows) {
    items.append(new QTreeWidgetItem({FromAnsi(row.text), FromAnsi(row.first), FromAnsi(row.second)}));
  }
  addTopLevelItems(items);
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

// Compares the width the delegate wants for the cell, its margins included, with the width the
// cell has: 180 wanted in a 170 pixel column is cut, exactly 170 is not.
bool NameListView::TextIsCut(const QModelIndex& index) const {
  if (!index.isValid() || index.data().toString().isEmpty()) return false;
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  return itemDelegateForIndex(index)->sizeHint(option, index).width() > visualRect(index).width();
}

int NameListView::FittingWidth(int column) const {
  return std::max(sizeHintForColumn(column), header()->sectionSizeHint(column));
}

// Returning true in both cases keeps the base class from showing a tooltip of its own. The cell's
// rectangle is passed along so that the tip goes away once the mouse leaves that cell.
bool NameListView::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    if (TextIsCut(index)) {
      QToolTip::showText(help->globalPos(), index.data().toString(), viewport(), visualRect(index));
    } else {
      QToolTip::hideText();
      event->ignore();
    }
    return true;
  }
  return QTreeWidget::viewportEvent(event);
}

// The base class finishes with the release before the menu opens; popup() returns at once and does
// not wait for a choice.
void NameListView::mouseReleaseEvent(QMouseEvent* event) {
  QTreeWidget::mouseReleaseEvent(event);
  if (event->button() == Qt::RightButton && popup_ != nullptr) popup_->popup(QCursor::pos());
}

}  // namespace tessaly
