/*
 * Keeps a stored value in a combo box even when no row matches it. Such a value is kept as a row
 * number in unlisted_ with the index at -1, and its text serves as the placeholder; choosing a
 * real row drops it. Painting and the tooltip both use ShownText, so they agree on whether the
 * text was cut.
 */
#include "genome/controls/ByteRowList.h"

#include <QHelpEvent>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolTip>

namespace tessaly {

ByteRowList::ByteRowList(QWidget* parent) : QComboBox(parent) {
  setFocusPolicy(Qt::StrongFocus);
  // Any row chosen replaces a value that had no row.
  connect(this, &QComboBox::currentIndexChanged, this, [this](int row) {
    if (row >= 0) unlisted_.reset();
  });
}

void ByteRowList::SetRow(int row, const QString& unlistedText) {
  if (row >= 0 && row < count()) {
    // Needed besides the signal handler, which does not run while signals are blocked.
    unlisted_.reset();
    setCurrentIndex(row);
    return;
  }
  // Value and text are set before the index, so whoever hears the change already reads the new
  // ones.
  unlisted_ = row;
  setPlaceholderText(unlistedText);
  setCurrentIndex(-1);
}

void ByteRowList::SetStoredValue(int value) {
  // With a first-row value of 255, 255 selects row 0 and 3 selects row 4; StoredValue turns row 4
  // back into 3. A value past the last row goes through the same shift, so it also comes back
  // unchanged.
  const int row = !firstRowValue_ ? value : (value == *firstRowValue_ ? 0 : value + 1);
  SetRow(row, unlistedFormat_.arg(value));
}

int ByteRowList::StoredValue() const {
  const int row = Row();
  if (!firstRowValue_) return row;
  return row == 0 ? *firstRowValue_ : row - 1;
}

int ByteRowList::Row() const {
  if (currentIndex() >= 0) return currentIndex();
  return unlisted_.value_or(0);
}

QString ByteRowList::FullText() const { return currentIndex() >= 0 ? currentText() : placeholderText(); }

QString ByteRowList::ShownText() const {
  QStyleOptionComboBox option;
  initStyleOption(&option);
  // The label is drawn inside the edit field, a pixel in from each side.
  const QRect field =
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).adjusted(1, 0, -1, 0);
  return fontMetrics().elidedText(FullText(), Qt::ElideRight, field.width());
}

void ByteRowList::paintEvent(QPaintEvent*) {
  // As the drop-down list draws itself, with the text cut to fit.
  QStylePainter painter(this);
  painter.setPen(palette().color(QPalette::Text));
  QStyleOptionComboBox option;
  initStyleOption(&option);
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  if (currentIndex() < 0 && !placeholderText().isEmpty()) {
    // The label is drawn in the button text colour, so that role takes the placeholder's brush.
    option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
  }
  option.currentText = ShownText();
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

bool ByteRowList::event(QEvent* event) {
  // A tooltip set by the window takes precedence over the full text.
  if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
    const QString full = FullText();
    if (ShownText() != full) {
      QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), full, this);
    } else {
      QToolTip::hideText();
      event->ignore();
    }
    return true;
  }
  return QComboBox::event(event);
}

void ByteRowList::ReplaceRows(const std::function<void()>& fill) {
  // Read before filling, since clearing and adding rows moves the index.
  const int row = currentIndex();
  // Blocked signals also keep the constructor's handler from dropping an unlisted value while rows
  // are added.
  const QSignalBlocker blocker(this);
  fill();
  setCurrentIndex(row);
}

}  // namespace tessaly
