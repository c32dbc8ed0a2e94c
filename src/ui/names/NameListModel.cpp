/*
 * Keeps a shortened copy of each name and serves the views from that copy. A change to the names
 * stays invisible until Refresh() compares them with the copies and signals the differences. The
 * number of rows is fixed by the span given at construction.
 */
#include "names/NameListModel.h"

#include "app/Ansi.h"

namespace tessaly {

NameListModel::NameListModel(std::span<const std::string> names, QObject* parent)
    : QAbstractListModel(parent), names_(names) {
  shown_.reserve(static_cast<qsizetype>(names_.size()));
  for (const std::string& name : names_) shown_ << ShownName(name);
}

int NameListModel::rowCount(const QModelIndex& parent) const {
  // A flat list: rows have no children, so a valid parent has none.
  return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

QVariant NameListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= shown_.size()) return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole) return shown_[index.row()];
  return {};
}

Qt::ItemFlags NameListModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

void NameListModel::Refresh() {
  // Changed rows are signalled in runs, so a reload is a few signals.
  int first = -1;
  // Goes one step past the last row, where changed stays false, so a run reaching the end is
  // signalled too. If rows 3 to 5 changed, the signal goes out at row 6.
  for (int row = 0; row <= static_cast<int>(names_.size()); ++row) {
    bool changed = false;
    if (row < static_cast<int>(names_.size())) {
      QString text = ShownName(names_[static_cast<std::size_t>(row)]);
      if (text != shown_[row]) {
        shown_[row] = std::move(text);
        changed = true;
      }
    }
    if (changed && first < 0) first = row;
    if (!changed && first >= 0) {
      emit dataChanged(index(first), index(row - 1), {Qt::DisplayRole, Qt::EditRole});
      first = -1;
    }
  }
}

QString NameListModel::ShownName(const std::string& name) {
  constexpr auto shown = static_cast<std::size_t>(ShownLength);
  if (name.size() <= shown) return FromAnsi(name);
  // A name of 64 bytes is shown whole; one of 65 is cut to 63 plus the ellipsis.
  return FromAnsi(name.substr(0, shown - 1)) + QChar(0x2026);
}

}  // namespace tessaly
