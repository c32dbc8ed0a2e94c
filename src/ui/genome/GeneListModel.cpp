/*
 * Keeps one cached row of texts per gene slot and serves the cells to Qt views. Row index and slot
 * number are the same, so an insertion or removal also renumbers the rows behind it. The
 * document's signals drive the changes: a reset remakes all rows, and the others touch just the
 * rows concerned. Captions are not cached; each row keeps its gene's key, and the text is looked
 * up through it when a cell is read.
 */
#include "genome/GeneListModel.h"

#include "app/Ansi.h"
#include "captions/CaptionTable.h"
#include "genome/GeneKey.h"
#include "genome/GenomeDocument.h"

namespace tessaly {

// The document is the QObject parent and so deletes the model. Qt calls slots in the order they
// were connected, so objects that connect after this constructor find the rows already up to date.
GeneListModel::GeneListModel(GenomeDocument& document) : QAbstractTableModel(&document), document_(document) {
  connect(&document, &GenomeDocument::documentReset, this, &GeneListModel::Rebuild);
  connect(&document, &GenomeDocument::geneInserted, this, &GeneListModel::OnInserted);
  connect(&document, &GenomeDocument::geneRemoved, this, &GeneListModel::OnRemoved);
  connect(&document, &GenomeDocument::geneChanged, this, &GeneListModel::OnChanged);
  connect(&document, &GenomeDocument::captionChanged, this, &GeneListModel::OnCaptionChanged);
}

int GeneListModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and cells have no children in a flat table.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int GeneListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant GeneListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  if (index.column() == DescriptionColumn) return FromAnsi(Caption(index.row()));
  return rows_[static_cast<std::size_t>(index.row())].texts[index.column()];
}

QVariant GeneListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount) return {};
  return QString::fromLatin1(GeneListTexts::Headers[static_cast<std::size_t>(section)]);
}

const std::string& GeneListModel::Caption(int row) const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string none = CaptionTable::NoCaption;
  const Row& r = rows_[static_cast<std::size_t>(row)];
  const CaptionTable& captions = document_.captions();
  const int entry = captions.Find(r.type, r.subtype, r.id);
  return entry < 0 ? none : captions.At(entry).caption;
}

GeneListModel::Row GeneListModel::MakeRow(int slot) const {
  Row row;
  const Gene* gene = document_.genome().Slot(slot);
  // An empty slot still gets a blank row, so later rows keep matching their slots.
  if (gene == nullptr) return row;
  const GeneListTexts::Row texts = GeneListTexts::RowTexts(*gene, slot, names_);
  for (int c = 0; c < ColumnCount; ++c) row.texts[c] = FromAnsi(texts[static_cast<std::size_t>(c)]);
  row.type = gene->GeneType;
  row.subtype = gene->GeneSubType;
  row.id = gene->ID;
  return row;
}

void GeneListModel::Rebuild() {
  beginResetModel();
  const int count = document_.genome().GeneCount;
  rows_.clear();
  rows_.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) rows_.push_back(MakeRow(i));
  endResetModel();
}

bool GeneListModel::RefreshRow(int row) {
  if (row < 0 || row >= rowCount()) return false;
  rows_[static_cast<std::size_t>(row)] = MakeRow(row);
  emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
  return true;
}

void GeneListModel::OnInserted(int slot) {
  // A slot equal to the row count is an append: with 5 rows, slot 5 is accepted and slot 6 leads
  // to a rebuild.
  if (slot < 0 || slot > rowCount()) return Rebuild();
  beginInsertRows({}, slot, slot);
  rows_.insert(rows_.begin() + slot, MakeRow(slot));
  endInsertRows();
  RenumberFrom(slot + 1);
}

void GeneListModel::OnRemoved(int slot) {
  if (slot < 0 || slot >= rowCount()) return Rebuild();
  beginRemoveRows({}, slot, slot);
  rows_.erase(rows_.begin() + slot);
  endRemoveRows();
  // With slot 2 of 5 removed, the old rows 3 and 4 now stand at 2 and 3 with outdated numbers.
  RenumberFrom(slot);
}

void GeneListModel::RenumberFrom(int first) {
  const int count = rowCount();
  // Nothing follows when the last row was the one added or removed.
  if (first >= count) return;
  for (int i = first; i < count; ++i) {
    rows_[static_cast<std::size_t>(i)].texts[NumberColumn] = FromAnsi(GeneListTexts::NumberText(i));
  }
  emit dataChanged(index(first, NumberColumn), index(count - 1, NumberColumn));
}

void GeneListModel::OnChanged(const Gene* gene) {
  // A deleted gene (its window still open) has no row of its own.
  RefreshRow(document_.genome().IndexOf(gene));
}

void GeneListModel::OnCaptionChanged(int type, int subtype, int id) {
  const GeneKey key{type, subtype, id};
  // The search goes on after a match, since rows with equal keys show the same caption.
  for (int i = 0; i < rowCount(); ++i) {
    const Row& r = rows_[static_cast<std::size_t>(i)];
    if (GeneKey{r.type, r.subtype, r.id} == key) {
      emit dataChanged(index(i, DescriptionColumn), index(i, DescriptionColumn));
    }
  }
}

}  // namespace tessaly
