#pragma once

#include <QSortFilterProxyModel>
#include <string>

namespace tessaly {

class GeneListModel;

// The gene list's order and filter. Rows sort ascending by the text of the
// sort column, captions by their characters; the filter keeps the rows whose
// number, caption or type text holds the filter text, ignoring case.
class GeneListProxy : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  explicit GeneListProxy(GeneListModel& genes, QObject* parent = nullptr);

  void SetFilterText(const QString& text);
  const QString& FilterText() const { return filter_; }

  // Whether the text (Windows-1252 bytes) holds the filter's bytes, ignoring
  // case. Public for the benchmarks and tests.
  static bool ContainsFolded(const std::string& text, const std::string& foldedNeedle);
  static std::string Folded(const std::string& bytes);

 protected:
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

 private:
  GeneListModel& genes_;
  QString filter_;
  std::string foldedFilter_;  // the filter as folded Windows-1252 bytes
};

}  // namespace tessaly
