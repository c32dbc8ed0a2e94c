/*
 * Holds text of a fixed length; only reading it back pads it, so the box itself may show fewer
 * characters.
 */
#include "genome/controls/FixedTextBox.h"

#include "app/Ansi.h"

namespace tessaly {

FixedTextBox::FixedTextBox(int length, char pad, QWidget* parent)
    : QLineEdit(QString(length, QLatin1Char(pad)), parent), length_(length), pad_(pad) {
  setMaxLength(length);
}

void FixedTextBox::SetStoredText(const std::string& text) { setText(FromAnsi(text)); }

std::string FixedTextBox::StoredText() const {
  std::string text = ToAnsi(this->text());
  // Pads or cuts: with length 4 and pad '.', "ab" gives "ab..".
  text.resize(static_cast<std::size_t>(length_), pad_);
  return text;
}

}  // namespace tessaly
