#pragma once

#include <QComboBox>
#include <functional>
#include <optional>

#include "genome/controls/StoredValueControl.h"

namespace tessaly {

// A drop-down list whose selected row is a stored value (a stimulus, a
// sensory neurone, a chemical ...). A value the list has no row for selects
// no row: the box names it with the text the window gives, and Row() gives
// it back unchanged until the user chooses a row. A text longer than the
// box is cut with "…"; its tooltip then shows it whole.
class ByteRowList : public QComboBox, public StoredValueControl {
  Q_OBJECT

 public:
  explicit ByteRowList(QWidget* parent = nullptr);

  // Selects `row`. A row the list does not have selects nothing, shows
  // `unlistedText` in the box and is kept.
  void SetRow(int row, const QString& unlistedText = QString());
  // The selected row, else the kept row, else 0.
  int Row() const;
  // The text that names a value without a row, "%1" standing for the value
  // ("(stimulus %1)"); SetStoredValue uses it.
  void SetUnlistedFormat(const QString& format) { unlistedFormat_ = format; }
  // Row 0 stands for `value` (a "<none>" entry) and every later row r for
  // the value r - 1; without it row r is the value r.
  void SetFirstRowValue(int value) { firstRowValue_ = value; }
  void SetStoredValue(int value) override;
  int StoredValue() const override;
  // Whether the list shows a value it has no row for.
  bool ShowsUnlistedRow() const { return currentIndex() < 0 && unlisted_.has_value(); }
  // The text the box shows: the selected row's, else the unlisted text.
  QString FullText() const;
  // That text as drawn, cut with "…" to the room the box has.
  QString ShownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
  // Replaces the rows through `fill` (which clears and adds them) and selects
  // the same row again; neither counts as a change of the selection.
  void ReplaceRows(const std::function<void()>& fill);

 private:
  std::optional<int> unlisted_;
  std::optional<int> firstRowValue_;
  QString unlistedFormat_ = QStringLiteral("(%1)");
};

}  // namespace tessaly
