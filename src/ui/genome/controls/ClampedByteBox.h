#pragma once

#include <QLineEdit>

#include "genome/controls/StoredValueControl.h"

namespace tessaly {

// A text box that always holds a decimal number 0..255: after every change
// of its text, by the user or the program, the text is replaced by
// ClampByteText of it ("300" becomes "255", "-7" "7", "abc" and an emptied
// box "0", "2.5" "2"). While the user types, the cursor stays after the
// characters that were kept.
class ClampedByteBox : public QLineEdit, public StoredValueControl {
  Q_OBJECT

 public:
  explicit ClampedByteBox(QWidget* parent = nullptr);

  void SetValue(int value);
  int Value() const;

  void SetStoredValue(int value) override { SetValue(value); }
  int StoredValue() const override { return Value(); }

 signals:
  // The number in the box after a change.
  void valueChanged(int value);

 private:
  void Clamp();

  bool clamping_ = false;
};

}  // namespace tessaly
