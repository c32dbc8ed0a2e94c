#pragma once

#include <QDialog>

class QComboBox;

namespace tessaly {

// The modeless "New Gene" dialog: pick one of the fourteen kinds and create
// a gene of it, optionally closing the dialog afterwards.
class NewGeneForm : public QDialog {
  Q_OBJECT

 public:
  explicit NewGeneForm(QWidget* parent = nullptr);

  // Entry index of the dialog to (type, subtype); false for the genus entry
  // and indices outside 0..13.
  static bool EntryKind(int entry, int& type, int& subtype);
  static constexpr int GenusEntry = 7;

  QComboBox* GeneTypeCombo() const { return combo_; }

 signals:
  // A create button was pressed; closeAfter for "C&reate and Close".
  void createRequested(int entry, bool closeAfter);

 private:
  QComboBox* combo_;
};

}  // namespace tessaly
