#include "genome/GeneListPage.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/Ansi.h"
#include "app/AppContext.h"
#include "app/Formatting.h"
#include "app/UserPrompts.h"
#include "app/Widgets.h"
#include "genome/CaptionTable.h"
#include "genome/GeneDescription.h"
#include "genome/GeneVocabulary.h"

namespace tessaly {

namespace {

std::string SexText(std::uint8_t mutability) {
  if ((mutability & MutabilityBit::MaleOnly) != 0) return "m";
  if ((mutability & MutabilityBit::FemaleOnly) != 0) return "f";
  return "-";
}

constexpr int DescriptionColumn = 4;

}  // namespace

// A gene's row. Its "Description" is the caption in the caption table,
// converted only when the view asks for it: captions may be up to 64 KB
// each, and a copy of every one in each row would double what the table
// holds.
class GeneRow : public QTreeWidgetItem {
 public:
  explicit GeneRow(const CaptionTable& captions) : captions_(captions) {}

  void SetKey(int type, int subtype, int id) {
    type_ = type;
    subtype_ = subtype;
    id_ = id;
    emitDataChanged();
  }

  QVariant data(int column, int role) const override {
    if (column == DescriptionColumn && (role == Qt::DisplayRole || role == Qt::EditRole)) return FromAnsi(Caption());
    return QTreeWidgetItem::data(column, role);
  }

  bool operator<(const QTreeWidgetItem& other) const override {
    const auto* row = dynamic_cast<const GeneRow*>(&other);
    const QTreeWidget* view = treeWidget();
    if (row == nullptr || view == nullptr || view->sortColumn() != DescriptionColumn) {
      return QTreeWidgetItem::operator<(other);
    }
    return CompareAnsi(Caption(), row->Caption()) < 0;
  }

 private:
  const std::string& Caption() const {
    static const std::string none = CaptionTable::NoCaption;
    const int entry = captions_.Find(type_, subtype_, id_);
    return entry < 0 ? none : captions_.At(entry).caption;
  }

  const CaptionTable& captions_;
  int type_ = 0;
  int subtype_ = 0;
  int id_ = 0;
};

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

GeneListPage::GeneListPage(AppContext& context, QWidget* parent)
    : QWidget(parent), context_(context), list_(new QTreeWidget(this)), popup_(new QMenu(this)) {
  setObjectName(QStringLiteral("GeneEditorPage"));
  list_->setObjectName(QStringLiteral("GeneListListView"));
  list_->setColumnCount(ColumnCount);
  list_->setHeaderLabels({QStringLiteral("#"), QStringLiteral("Gen #"), QStringLiteral("Switch On"),
                          QStringLiteral("Sex"), QStringLiteral("Description"), QStringLiteral("Type")});
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setAllColumnsShowFocus(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setSortingEnabled(false);
  list_->header()->setSectionsClickable(true);
  list_->header()->setSortIndicatorShown(true);
  list_->header()->setSortIndicator(0, Qt::AscendingOrder);
  list_->header()->setStretchLastSection(false);
  const int widths[] = {40, 45, 85, 35, 170, TypeColumnWidth};
  for (int c = 0; c < ColumnCount; ++c) list_->setColumnWidth(c, widths[c]);
  list_->setItemDelegateForColumn(DescriptionColumn, new CaptionDelegate(list_));
  list_->viewport()->installEventFilter(this);
  list_->installEventFilter(this);
  connect(list_->header(), &QHeaderView::sectionClicked, this, &GeneListPage::SortByColumn);
  connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { emit editRequested(); });

  auto* edit = MakeButton("EditGeneCommand", "&Edit Gene", this);
  auto* remove = MakeButton("DeleteGeneCommand", "&Delete Gene", this);
  auto* rename = MakeButton("RenameGeneCommand", "&Rename Gene", this);
  auto* create = MakeButton("NewGeneCommand", "&New Gene", this);
  connect(edit, &QPushButton::clicked, this, &GeneListPage::editRequested);
  connect(remove, &QPushButton::clicked, this, &GeneListPage::deleteRequested);
  connect(rename, &QPushButton::clicked, this, &GeneListPage::renameRequested);
  connect(create, &QPushButton::clicked, this, &GeneListPage::newRequested);

  popup_->setObjectName(QStringLiteral("mnuGenePopUp"));
  QAction* popEdit = popup_->addAction(QStringLiteral("&Edit"), this, &GeneListPage::editRequested);
  popEdit->setObjectName(QStringLiteral("mnuGeneEdit"));
  popup_->setDefaultAction(popEdit);
  popup_->addAction(QStringLiteral("&Rename"), this, &GeneListPage::renameRequested)
      ->setObjectName(QStringLiteral("mnuGeneRename"));
  popup_->addAction(QStringLiteral("&Delete"), this, &GeneListPage::deleteRequested)
      ->setObjectName(QStringLiteral("mnuGeneDelete"));
  popup_->addSeparator();
  popup_->addAction(QStringLiteral("&New Gene"), this, &GeneListPage::newRequested)
      ->setObjectName(QStringLiteral("mnuGeneNew"));

  const GenomeDocument& document = context_.document;
  connect(&document, &GenomeDocument::documentReset, this, &GeneListPage::RefreshGeneList);
  connect(&document, &GenomeDocument::geneInserted, this, &GeneListPage::OnGeneInserted);
  connect(&document, &GenomeDocument::geneRemoved, this, &GeneListPage::OnGeneRemoved);
  connect(&document, &GenomeDocument::geneChanged, this, [this](const Gene* gene) {
    // A deleted gene (its window still open) has no row of its own.
    if (context_.document.genome().IndexOf(gene) >= 0) RefreshGeneRow(*gene);
  });
  connect(&document, &GenomeDocument::captionChanged, this, &GeneListPage::OnCaptionChanged);

  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {edit, remove, rename, create}) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_, 1);
  layout->addLayout(buttons);
}

void GeneListPage::FillGeneRow(GeneRow& row, int index) {
  const Gene* gene = context_.document.genome().Slot(index);
  if (gene == nullptr) return;
  bool withDetail = true;
  const DetailNames names{[this](int chemical) { return context_.chemicals.Name(chemical); },
                          [this](int pose) { return context_.poses.Name(pose); }};
  const std::size_t stage = gene->SwitchOn < GeneVocabulary::LifeStageNames.size()
                                ? gene->SwitchOn
                                : GeneVocabulary::LifeStageNames.size() - 1;
  row.setText(0, FromAnsi(ZeroPadded(index, 3)));
  row.setText(1, FromAnsi(WithLeadingBlank(gene->Generation)));
  row.setText(2, QString::fromLatin1(GeneVocabulary::LifeStageNames[stage]));
  row.setText(3, FromAnsi(SexText(gene->Mutability)));
  row.SetKey(gene->GeneType, gene->GeneSubType, gene->ID);
  row.setText(5, FromAnsi(DescribeGene(*gene, withDetail, names)));
}

void GeneListPage::RefreshGeneList() {
  list_->setUpdatesEnabled(false);
  list_->clear();
  QList<QTreeWidgetItem*> rows;
  const int count = context_.document.genome().GeneCount;
  rows.reserve(count);
  for (int i = 0; i < count; ++i) {
    auto* row = new GeneRow(context_.document.captions());
    FillGeneRow(*row, i);
    rows.append(row);
  }
  list_->addTopLevelItems(rows);
  list_->sortItems(sortColumn_, Qt::AscendingOrder);
  FitTypeColumn();
  list_->setUpdatesEnabled(true);
  emit listRebuilt();
}

void GeneListPage::RefreshGeneRow(const Gene& gene) {
  emit rowRefreshed();
  const int row = RowOfSlot(gene.Numeric_ID);
  if (row < 0) {
    context_.prompts.ShowError("Error finding gene key " + ZeroPadded(gene.Numeric_ID, 3) + ". Possible fatal error.");
    return;
  }
  // Every row of the list is a GeneRow.
  FillGeneRow(*static_cast<GeneRow*>(list_->topLevelItem(row)), gene.Numeric_ID);
  WidenTypeColumnFor(row);
}

void GeneListPage::OnGeneInserted(int slot) {
  // A gene added at the end gets its row; one put back between others
  // renumbers those after it.
  if (slot == context_.document.genome().GeneCount - 1) {
    AddGeneRow(slot);
    // A new gene is the one the user works on next.
    SelectRow(RowOfSlot(slot));
  } else {
    RefreshGeneList();
  }
}

void GeneListPage::OnGeneRemoved() {
  // The row that takes the deleted one's place is selected, so that
  // deleting several genes in a row needs no clicks between.
  const int row = list_->indexOfTopLevelItem(list_->currentItem());
  RefreshGeneList();
  if (row >= 0) SelectRow(std::min(row, list_->topLevelItemCount() - 1));
}

int GeneListPage::RowOfSlot(int slot) const {
  const QString key = FromAnsi(ZeroPadded(slot, 3));
  for (int i = 0; i < list_->topLevelItemCount(); ++i) {
    if (list_->topLevelItem(i)->text(0) == key) return i;
  }
  return -1;
}

void GeneListPage::SelectRow(int row) {
  QTreeWidgetItem* item = list_->topLevelItem(row);
  if (item == nullptr) return;
  list_->setCurrentItem(item);
  list_->scrollToItem(item);
}

void GeneListPage::OnCaptionChanged(int type, int subtype, int id) {
  const Genome& genome = context_.document.genome();
  for (int i = 0; i < genome.GeneCount; ++i) {
    const Gene* gene = genome.Slot(i);
    if (gene->GeneType == type && gene->GeneSubType == subtype && gene->ID == id) RefreshGeneRow(*gene);
  }
}

void GeneListPage::AddGeneRow(int index) {
  auto* row = new GeneRow(context_.document.captions());
  FillGeneRow(*row, index);
  list_->addTopLevelItem(row);
  list_->sortItems(sortColumn_, Qt::AscendingOrder);
  WidenTypeColumnFor(list_->indexOfTopLevelItem(row));
}

void GeneListPage::FitTypeColumn() {
  // The "Type" column is never narrower than its longest text.
  list_->resizeColumnToContents(TypeColumn);
  if (list_->columnWidth(TypeColumn) < TypeColumnWidth) list_->setColumnWidth(TypeColumn, TypeColumnWidth);
}

void GeneListPage::WidenTypeColumnFor(int row) {
  // Measuring the one rewritten cell keeps an edit's cost apart from the
  // length of the list. A shorter text leaves the column as it is until the
  // list is next rebuilt.
  const int needed = list_->sizeHintForIndex(list_->model()->index(row, TypeColumn)).width();
  if (needed > list_->columnWidth(TypeColumn)) list_->setColumnWidth(TypeColumn, needed);
}

int GeneListPage::SelectedGeneIndex() const {
  const QList<QTreeWidgetItem*> selected = list_->selectedItems();
  if (selected.isEmpty()) return -1;
  bool ok = false;
  const int index = selected.front()->text(0).toInt(&ok);
  return ok ? index : -1;
}

void GeneListPage::SortByColumn(int column) {
  if (column < 0 || column >= ColumnCount) return;
  sortColumn_ = column;
  list_->header()->setSortIndicator(column, Qt::AscendingOrder);
  list_->sortItems(column, Qt::AscendingOrder);
}

bool GeneListPage::eventFilter(QObject* watched, QEvent* event) {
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
