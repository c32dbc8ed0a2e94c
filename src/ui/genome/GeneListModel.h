#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <string>
#include <vector>

#include "genome/GeneDescription.h"
#include "genome/GeneListTexts.h"

namespace tessaly {

class Gene;
class GenomeDocument;

// The genes of the document as a table: one row per slot, in slot order,
// with the six texts of the gene list. The texts are made when a gene
// changes, not when they are drawn or sorted; a gene's caption is looked up
// in the caption table when it is asked for (captions may be 64 KB each).
// The model follows the document's signals.
class GeneListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using Column = GeneListTexts::Column;
  using enum GeneListTexts::Column;
  static constexpr int ColumnCount = GeneListTexts::ColumnCount;

  explicit GeneListModel(GenomeDocument& document);

  // Where the "Type" texts find chemical and pose names.
  void SetDetailNames(DetailNames names) { names_ = std::move(names); }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // The caption bytes the row shows ("<no caption>" when its key has none).
  const std::string& Caption(int row) const;
  // Makes every row's texts again.
  void Rebuild();
  // Makes the row's texts again from the gene now in its slot; false when
  // there is no such row.
  bool RefreshRow(int row);

 private:
  struct Row {
    QString texts[ColumnCount];  // the description column's stays empty
    int type = 0;
    int subtype = 0;
    int id = 0;
  };
  Row MakeRow(int slot) const;
  void OnInserted(int slot);
  void OnRemoved(int slot);
  void OnChanged(const Gene* gene);
  void OnCaptionChanged(int type, int subtype, int id);
  // Rows from `first` to the end show new slot numbers.
  void RenumberFrom(int first);

  GenomeDocument& document_;
  DetailNames names_;
  std::vector<Row> rows_;
};

}  // namespace tessaly
