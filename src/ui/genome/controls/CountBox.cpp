/*
 * Keeps a one-digit count as text and remembers the count last given, which stands in whenever the
 * box is empty.
 */
#include "genome/controls/CountBox.h"

#include <QRegularExpressionValidator>
#include <algorithm>

#include "app/Ansi.h"
#include "app/ClampByteText.h"

namespace tessaly {

CountBox::CountBox(int lowest, int highest, QWidget* parent)
    : QLineEdit(parent), lowest_(lowest), highest_(highest), shown_(lowest) {
  // One digit within the range, or nothing while the user retypes it.
  const QString digits = QStringLiteral("[%1-%2]?").arg(lowest_).arg(highest_);
  // The optional digit lets an empty box pass as acceptable; otherwise QLineEdit would withhold
  // editingFinished and the refill below would not run.
  setValidator(new QRegularExpressionValidator(QRegularExpression(digits), this));
  setMaxLength(1);
  setAlignment(Qt::AlignCenter);
  setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00")) + 16);
  setText(QString::number(shown_));
  connect(this, &QLineEdit::editingFinished, this, [this] {
    if (text().trimmed().isEmpty()) setText(QString::number(shown_));
  });
}

void CountBox::SetStoredValue(int value) {
  shown_ = value;
  setText(QString::number(value));
}

int CountBox::StoredValue() const { return CountOfText(text(), lowest_, highest_, shown_); }

int CountBox::CountOfText(const QString& text, int lowest, int highest, int shown) {
  if (text.trimmed().isEmpty()) return shown;
  // The validator does not check setText, so the range is applied here: over 1 to 8, "9" gives 8
  // and "0" gives 1.
  const int number = std::stoi(ClampByteText(ToAnsi(text)));
  return std::clamp(number, lowest, highest);
}

}  // namespace tessaly
