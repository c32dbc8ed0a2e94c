#pragma once

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "captions/CaptionTable.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace tessaly {

class AppContext;
class GeneMenuActions;
class Genome;

// "Compare with…": the genes of the open genome beside those of another
// genome file, matched as `tessaly-cli diff` matches them (GenomeDiff):
// each pair's changed members named, genes only in one of the two marked.
// "Copy to this genome" takes genes of the other genome across, as one step
// of the history. The comparison follows every change of the open genome.
class CompareWindow : public QDialog {
  Q_OBJECT

 public:
  enum Column { ThisColumn, OtherColumn, TypeColumn, StateColumn, ChangesColumn };

  CompareWindow(AppContext& context, GeneMenuActions& genes, std::unique_ptr<Genome> other, CaptionTable otherCaptions,
                const QString& otherName, QWidget* parent = nullptr);
  ~CompareWindow() override;

  // Reads the genome file (and its captions) and shows the window; nullptr
  // when the file could not be read (the messages shown).
  static CompareWindow* Open(AppContext& context, GeneMenuActions& genes, const std::string& path, QWidget* parent);

  void Refresh();
  // "Copy to this genome" on the selected rows that have a gene in the
  // other genome; true when genes were copied.
  bool CopySelected();

  QTreeWidget* ComparisonView() const { return list_; }
  QPushButton* CopyButton() const { return copy_; }
  QCheckBox* DifferencesOnly() const { return differencesOnly_; }
  QLabel* Summary() const { return summary_; }

  static constexpr const char* SameText = "same";
  static constexpr const char* ChangedText = "changed";
  static constexpr const char* OnlyHereText = "only in this genome";
  static constexpr const char* OnlyThereText = "only in the other";

 private:
  struct Row;
  void UpdateButtons();

  AppContext& context_;
  GeneMenuActions& genes_;
  std::unique_ptr<Genome> other_;
  CaptionTable otherCaptions_;
  QTreeWidget* list_;
  QCheckBox* differencesOnly_;
  QLabel* summary_;
  QPushButton* copy_;
};

}  // namespace tessaly
