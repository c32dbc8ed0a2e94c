#pragma once

#include <QGroupBox>

class QLabel;
class QTreeWidget;

namespace tessaly {

class AppContext;

// "Used by": every gene that reads or writes the chosen chemical, with the
// member that names it, kept up to date with every edit of the genome. A
// double-click on a gene asks for its window.
class ChemicalUsePanel : public QGroupBox {
  Q_OBJECT

 public:
  explicit ChemicalUsePanel(AppContext& context, QWidget* parent = nullptr);

  // The chemical whose uses are listed (-1: none).
  void SetChemical(int chemical);
  int Chemical() const { return chemical_; }
  // Lists the uses again from the genome as it is now.
  void Refresh();

  QTreeWidget* UsedByListView() const { return list_; }

 signals:
  void openGeneRequested(int slot);

 private:
  AppContext& context_;
  QTreeWidget* list_;
  QLabel* summary_;
  int chemical_ = -1;
};

}  // namespace tessaly
