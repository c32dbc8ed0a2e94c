#include "genome/controls/ClampedByteBox.h"

#include <algorithm>

#include "app/Ansi.h"
#include "app/ClampByteText.h"

namespace tessaly {

ClampedByteBox::ClampedByteBox(QWidget* parent) : QLineEdit(QStringLiteral("0"), parent) {
  connect(this, &QLineEdit::textChanged, this, [this] { Clamp(); });
}

void ClampedByteBox::SetValue(int value) { setText(QString::number(value)); }

int ClampedByteBox::Value() const { return text().toInt(); }

void ClampedByteBox::Clamp() {
  if (clamping_) return;
  const QString typed = text();
  const QString clamped = FromAnsi(ClampByteText(ToAnsi(typed)));
  if (clamped != typed) {
    // Where the cursor goes: after the kept characters when the clamped text
    // is what was typed with its end cut off ("12a" -> "12"), otherwise at
    // the end ("300" -> "255", "" -> "0").
    const int cursor = clamped == typed.left(clamped.size()) ? std::min(cursorPosition(), int(clamped.size()))
                                                             : int(clamped.size());
    clamping_ = true;
    setText(clamped);
    setCursorPosition(cursor);
    clamping_ = false;
  }
  emit valueChanged(Value());
}

}  // namespace tessaly
