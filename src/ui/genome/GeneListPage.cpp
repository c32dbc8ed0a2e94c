#include "genome/GeneListPage.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

#include "app/AppContext.h"
#include "app/Formatting.h"
#include "app/UserPrompts.h"
#include "app/Widgets.h"
#include "genome/GeneListModel.h"
#include "genome/GeneListProxy.h"

namespace tessaly {

namespace {

// Draws the "Description" column. A caption of thousands of characters is
// drawn cut to the column's width like any other, but laying out the whole
// text to find where to cut costs a millisecond and more per row: the
// delegate hands the style a start of the text that is already wider than
// the cell, which is cut at the same place. Sizes are still measured on the
// whole text.
class CaptionDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    ShortenToCell(item);
    const QWidget* widget = option.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
  }

 private:
  static void ShortenToCell(QStyleOptionViewItem& item) {
    const int width = item.rect.width();
    const qsizetype keep = std::max<qsizetype>(64, 2 * static_cast<qsizetype>(width));
    if (item.text.size() <= keep) return;
    // A line feed makes the text several lines, laid out as a block.
    if (item.text.contains(QLatin1Char('\n'))) return;
    const QString start = item.text.left(keep);
    if (item.fontMetrics.horizontalAdvance(start) > width) item.text = start;
  }
};

}  // namespace

QString GeneListText::ShownCount(int shown, int total) {
  return QStringLiteral("%1 of %2 genes shown").arg(shown).arg(total);
}

GeneListPage::GeneListPage(AppContext& context, QWidget* parent)
    : QWidget(parent),
      context_(context),
      genes_(context.document.GeneList()),
      proxy_(new GeneListProxy(genes_, this)),
      filter_(new QLineEdit(this)),
      shownCount_(new QLabel(this)),
      list_(new QTreeView(this)),
      popup_(new QMenu(this)) {
  setObjectName(QStringLiteral("GeneEditorPage"));
  filter_->setObjectName(QStringLiteral("GeneFilterField"));
  filter_->setPlaceholderText(QStringLiteral("Filter by number, caption or type (Ctrl+F)"));
  filter_->setClearButtonEnabled(true);
  filter_->installEventFilter(this);
  connect(filter_, &QLineEdit::textChanged, this, &GeneListPage::SetFilterText);
  shownCount_->setObjectName(QStringLiteral("GenesShownLabel"));
  shownCount_->hide();

  list_->setObjectName(QStringLiteral("GeneListListView"));
  // The row a delete leaves selected is found from where the current row
  // was, before the view moves it.
  connect(proxy_, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] {
    if (rowBeforeRemoval_ < 0) rowBeforeRemoval_ = list_->currentIndex().row();
  });
  list_->setModel(proxy_);
  list_->setRootIsDecorated(false);
  list_->setItemsExpandable(false);
  list_->setUniformRowHeights(true);
  list_->setAllColumnsShowFocus(true);
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setSortingEnabled(false);
  list_->header()->setSectionsClickable(true);
  list_->header()->setSortIndicatorShown(true);
  list_->header()->setSortIndicator(0, Qt::AscendingOrder);
  list_->header()->setStretchLastSection(false);
  const int widths[] = {40, 45, 85, 35, 170, TypeColumnWidth};
  for (int c = 0; c < ColumnCount; ++c) list_->setColumnWidth(c, widths[c]);
  list_->setItemDelegateForColumn(GeneListModel::DescriptionColumn, new CaptionDelegate(list_));
  list_->viewport()->installEventFilter(this);
  list_->installEventFilter(this);
  setFocusProxy(list_);
  connect(list_->header(), &QHeaderView::sectionClicked, this, &GeneListPage::SortByColumn);
  connect(list_, &QTreeView::doubleClicked, this, [this] { emit editRequested(); });

  auto* edit = MakeButton("EditGeneCommand", "&Edit Gene", this, [this] { emit editRequested(); });
  auto* remove = MakeButton("DeleteGeneCommand", "&Delete Gene", this, [this] { emit deleteRequested(); });
  auto* rename = MakeButton("RenameGeneCommand", "&Rename Gene", this, [this] { emit renameRequested(); });
  auto* create = MakeButton("NewGeneCommand", "&New Gene", this, [this] { emit newRequested(); });

  popup_->setObjectName(QStringLiteral("mnuGenePopUp"));
  popup_->setDefaultAction(AddMenuItem(*popup_, "mnuGeneEdit", "&Edit", [this] { emit editRequested(); }));
  AddMenuItem(*popup_, "mnuGeneRename", "&Rename", [this] { emit renameRequested(); });
  AddMenuItem(*popup_, "mnuGeneDelete", "&Delete", [this] { emit deleteRequested(); });
  popup_->addSeparator();
  AddMenuItem(*popup_, "mnuGeneNew", "&New Gene", [this] { emit newRequested(); });

  // The model has followed each signal before the page hears it.
  const GenomeDocument& document = context_.document;
  connect(&document, &GenomeDocument::documentReset, this, &GeneListPage::OnDocumentReset);
  connect(&document, &GenomeDocument::geneInserted, this, &GeneListPage::OnGeneInserted);
  connect(&document, &GenomeDocument::geneRemoved, this, &GeneListPage::OnGeneRemoved);
  connect(&document, &GenomeDocument::editsFinished, this, &GeneListPage::OnEditsFinished);
  connect(&document, &GenomeDocument::geneChanged, this, [this](const Gene* gene) {
    // A deleted gene (its window still open) has no row of its own.
    if (context_.document.genome().IndexOf(gene) >= 0) RefreshGeneRow(*gene);
  });
  connect(&document, &GenomeDocument::captionChanged, this, [this] { emit rowRefreshed(); });
  // A gene the filter hides changes the count of genes, not of rows.
  for (QAbstractItemModel* model : {static_cast<QAbstractItemModel*>(proxy_), static_cast<QAbstractItemModel*>(&genes_)}) {
    connect(model, &QAbstractItemModel::rowsInserted, this, &GeneListPage::AnnounceShownCount);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &GeneListPage::AnnounceShownCount);
    connect(model, &QAbstractItemModel::modelReset, this, &GeneListPage::AnnounceShownCount);
  }

  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {edit, remove, rename, create}) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  // The count stands beside the field: the status bar's three panels have
  // no room to spare at the window's size.
  auto* filterRow = new QHBoxLayout;
  filterRow->addWidget(filter_, 1);
  filterRow->addWidget(shownCount_);
  layout->addLayout(filterRow);
  layout->addWidget(list_, 1);
  layout->addLayout(buttons);
  setTabOrder(filter_, list_);
}

void GeneListPage::RefreshGeneList() {
  list_->setUpdatesEnabled(false);
  genes_.Rebuild();
  FitTypeColumn();
  list_->setUpdatesEnabled(true);
  emit listRebuilt();
}

void GeneListPage::OnDocumentReset() {
  // The model has made its rows again.
  FitTypeColumn();
  emit listRebuilt();
}

void GeneListPage::RefreshGeneRow(const Gene& gene) {
  emit rowRefreshed();
  if (!genes_.RefreshRow(gene.Numeric_ID)) {
    context_.prompts.ShowError("Error finding gene key " + ZeroPadded(gene.Numeric_ID, 3) + ". Possible fatal error.");
    return;
  }
  const int row = RowOfSlot(gene.Numeric_ID);
  if (row >= 0) WidenTypeColumnFor(row);
}

void GeneListPage::OnGeneInserted(int slot) {
  if (context_.document.InBatch()) return;
  // A gene added at the end is the one the user works on next; one put back
  // between others renumbers those after it, as a rebuilt list would.
  const int row = RowOfSlot(slot);
  if (slot == context_.document.genome().GeneCount - 1) {
    if (row >= 0) {
      WidenTypeColumnFor(row);
      SelectRow(row);
    }
  } else {
    FitTypeColumn();
    emit listRebuilt();
  }
}

void GeneListPage::OnGeneRemoved() {
  // The row that takes the deleted one's place is selected, so that
  // deleting several genes in a row needs no clicks between.
  if (!context_.document.InBatch()) OnEditsFinished();
}

void GeneListPage::OnEditsFinished() {
  FitTypeColumn();
  const int row = rowBeforeRemoval_;
  rowBeforeRemoval_ = -1;
  emit listRebuilt();
  if (row >= 0) SelectRow(std::min(row, RowCount() - 1));
}

int GeneListPage::CurrentRow() const { return list_->currentIndex().row(); }

int GeneListPage::RowCount() const { return proxy_->rowCount(); }

QString GeneListPage::RowText(int row, int column) const { return proxy_->index(row, column).data().toString(); }

int GeneListPage::RowOfSlot(int slot) const {
  if (slot < 0 || slot >= genes_.rowCount()) return -1;
  return proxy_->mapFromSource(genes_.index(slot, 0)).row();
}

void GeneListPage::SelectRow(int row) {
  const QModelIndex index = proxy_->index(row, 0);
  if (!index.isValid()) return;
  list_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  list_->scrollTo(index);
}

void GeneListPage::SelectSlots(const std::vector<int>& indexes) {
  QItemSelection selection;
  QModelIndex first;
  for (int slot : indexes) {
    const int row = RowOfSlot(slot);
    if (row < 0) continue;
    const QModelIndex index = proxy_->index(row, 0);
    if (!first.isValid()) first = index;
    selection.select(index, index);
  }
  QItemSelectionModel* model = list_->selectionModel();
  model->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  if (first.isValid()) {
    model->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    list_->scrollTo(first);
  }
}

void GeneListPage::SelectAll() { list_->selectAll(); }

void GeneListPage::FitTypeColumn() {
  // The "Type" column is never narrower than its longest text.
  list_->resizeColumnToContents(TypeColumn);
  if (list_->columnWidth(TypeColumn) < TypeColumnWidth) list_->setColumnWidth(TypeColumn, TypeColumnWidth);
}

void GeneListPage::WidenTypeColumnFor(int row) {
  // Measuring the one rewritten cell keeps an edit's cost apart from the
  // length of the list. A shorter text leaves the column as it is until the
  // list is next rebuilt.
  const int needed = list_->sizeHintForIndex(proxy_->index(row, TypeColumn)).width();
  if (needed > list_->columnWidth(TypeColumn)) list_->setColumnWidth(TypeColumn, needed);
}

int GeneListPage::SelectedGeneIndex() const {
  const QItemSelectionModel* selection = list_->selectionModel();
  const QModelIndex current = list_->currentIndex();
  if (current.isValid() && selection->isRowSelected(current.row(), {})) {
    return proxy_->mapToSource(current).row();
  }
  const std::vector<int> indexes = SelectedGeneIndexes();
  if (indexes.empty()) return -1;
  // The first selected row in the list's order.
  int best = indexes.front();
  for (int slot : indexes) {
    if (RowOfSlot(slot) < RowOfSlot(best)) best = slot;
  }
  return best;
}

std::vector<int> GeneListPage::SelectedGeneIndexes() const {
  std::vector<int> indexes;
  for (const QModelIndex& index : list_->selectionModel()->selectedRows(0)) {
    indexes.push_back(proxy_->mapToSource(index).row());
  }
  std::sort(indexes.begin(), indexes.end());
  return indexes;
}

void GeneListPage::SortByColumn(int column) {
  if (column < 0 || column >= ColumnCount) return;
  sortColumn_ = column;
  list_->header()->setSortIndicator(column, Qt::AscendingOrder);
  proxy_->sort(column, Qt::AscendingOrder);
}

void GeneListPage::FocusFilter() {
  filter_->setFocus(Qt::ShortcutFocusReason);
  filter_->selectAll();
}

void GeneListPage::SetFilterText(const QString& text) {
  if (filter_->text() != text) filter_->setText(text);
  proxy_->SetFilterText(text);
  rowBeforeRemoval_ = -1;  // rows the filter hid were not deleted
  AnnounceShownCount();
}

QString GeneListPage::FilterText() const { return proxy_->FilterText(); }

void GeneListPage::AnnounceShownCount() {
  const int shown = proxy_->rowCount();
  const int total = genes_.rowCount();
  // The count shows while a filter hides genes, or may hide them.
  shownCount_->setText(proxy_->FilterText().isEmpty() ? QString() : GeneListText::ShownCount(shown, total));
  shownCount_->setVisible(!shownCount_->text().isEmpty());
}

bool GeneListPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == filter_) {
    // The main window's Ctrl+A (close all gene windows) and Ctrl+X (quit)
    // keep their meaning in the filter field too.
    if (event->type() == QEvent::ShortcutOverride) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->modifiers() == Qt::ControlModifier && (key->key() == Qt::Key_A || key->key() == Qt::Key_X)) {
        return true;
      }
    }
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
        filter_->clear();
        list_->setFocus(Qt::OtherFocusReason);
        return true;
      }
      if (key->key() == Qt::Key_Down && key->modifiers() == Qt::NoModifier) {
        list_->setFocus(Qt::OtherFocusReason);
        return true;
      }
    }
  }
  if (watched == list_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
      switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
          emit editRequested();
          return true;
        case Qt::Key_Delete:
          emit deleteRequested();
          return true;
        case Qt::Key_F2:
          emit renameRequested();
          return true;
        case Qt::Key_Insert:
          emit newRequested();
          return true;
        default:
          break;
      }
    }
  }
  if (watched == list_->viewport() && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    popup_->popup(QCursor::pos());
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace tessaly
