#pragma once

#include <QTreeWidget>
#include <vector>

#include "names/ListRow.h"

class QMenu;

namespace tessaly {

// A report-style list of name-list rows (item text and two sub-items) that
// opens its pop-up menu when the right mouse button is released over it.
// Rows stay in the order they were given; cells are not editable. A cell
// too narrow for its text shows it whole in its tooltip.
class NameListView : public QTreeWidget {
  Q_OBJECT

 public:
  NameListView(const char* name, const QStringList& headers, QWidget* parent = nullptr);

  void SetPopUpMenu(QMenu* menu) { popup_ = menu; }
  QMenu* PopUpMenu() const { return popup_; }

  // Replaces every row; the selected position is kept when it still exists.
  void Fill(const std::vector<ListRow>& rows);
  // Position of the selected row, or -1.
  int SelectedRow() const;
  // Item text of the selected row (empty when nothing is selected).
  QString SelectedText() const;
  // Whether the cell's text is wider than the room the cell has.
  bool TextIsCut(const QModelIndex& index) const;
  // The width that shows every text of the column whole, and its heading.
  int FittingWidth(int column) const;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  QMenu* popup_ = nullptr;
};

}  // namespace tessaly
