/*
 * Orders and filters the rows of a gene list model for display. The filter text is kept in two
 * forms, as typed and as case-folded Windows-1252 bytes, and a change makes Qt ask
 * filterAcceptsRow about the rows again. Captions are searched as bytes through one shared fold
 * table, the number and type columns as Qt strings.
 */
#include "genome/GeneListProxy.h"

#include <algorithm>
#include <array>

#include "app/Ansi.h"
#include "genome/GeneListModel.h"

namespace tessaly {

namespace {

// Windows-1252 lower case of each byte: ASCII, the accented letters of
// 0xC0..0xDE and the four pairs the code page puts in 0x80..0x9F.
const std::array<unsigned char, 256>& FoldTable() {
  static const std::array<unsigned char, 256> table = [] {
    std::array<unsigned char, 256> t{};
    for (int i = 0; i < 256; ++i) t[static_cast<std::size_t>(i)] = static_cast<unsigned char>(i);
    for (int c = 'A'; c <= 'Z'; ++c) t[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c + 32);
    for (int c = 0xC0; c <= 0xDE; ++c) {
      // 0xD7 is the multiplication sign, not a letter; adding 32 would turn it into the division
      // sign at 0xF7.
      if (c != 0xD7) t[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c + 32);
    }
    t[0x8A] = 0x9A;
    t[0x8C] = 0x9C;
    t[0x8E] = 0x9E;
    t[0x9F] = 0xFF;
    return t;
  }();
  return table;
}

}  // namespace

GeneListProxy::GeneListProxy(GeneListModel& genes, QObject* parent) : QSortFilterProxyModel(parent), genes_(genes) {
  setSourceModel(&genes);
  setDynamicSortFilter(true);
  sort(GeneListModel::NumberColumn, Qt::AscendingOrder);
}

std::string GeneListProxy::Folded(const std::string& bytes) {
  const auto& table = FoldTable();
  std::string folded(bytes.size(), '\0');
  // The cast to unsigned char matters where char is signed: byte 0xC0 would otherwise be a
  // negative index into the table.
  std::transform(bytes.begin(), bytes.end(), folded.begin(),
                 [&table](char c) { return static_cast<char>(table[static_cast<unsigned char>(c)]); });
  return folded;
}

// The needle must already have gone through Folded, because only the text is folded during the
// search: "ey" is found in "Eye", but "EY" would not be.
bool GeneListProxy::ContainsFolded(const std::string& text, const std::string& foldedNeedle) {
  if (foldedNeedle.empty()) return true;
  const auto& table = FoldTable();
  const auto equal = [&table](char a, char b) { return static_cast<char>(table[static_cast<unsigned char>(a)]) == b; };
  return std::search(text.begin(), text.end(), foldedNeedle.begin(), foldedNeedle.end(), equal) != text.end();
}

void GeneListProxy::SetFilterText(const QString& text) {
  if (text == filter_) return;
  filter_ = text;
  foldedFilter_ = Folded(ToAnsi(text));
  invalidateFilter();
}

bool GeneListProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  if (left.column() == GeneListModel::DescriptionColumn && right.column() == GeneListModel::DescriptionColumn) {
    return CompareAnsi(genes_.Caption(left.row()), genes_.Caption(right.row())) < 0;
  }
  return QSortFilterProxyModel::lessThan(left, right);
}

bool GeneListProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
  if (foldedFilter_.empty() || sourceParent.isValid()) return true;
  // Captions are searched as the bytes they are kept as: converting every
  // caption (up to 64 KB each) on each keystroke would cost far more.
  if (ContainsFolded(genes_.Caption(sourceRow), foldedFilter_)) return true;
  // A match anywhere in the text counts, so the filter "12" also keeps gene 112.
  for (int column : {GeneListModel::NumberColumn, GeneListModel::TypeColumn}) {
    if (genes_.index(sourceRow, column).data().toString().contains(filter_, Qt::CaseInsensitive)) return true;
  }
  return false;
}

}  // namespace tessaly
