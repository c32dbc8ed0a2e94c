#pragma once

#include <QLineEdit>

#include "genome/controls/StoredValueControl.h"

namespace tessaly {

// A narrow, centred text box for a small count (a reaction's coefficients,
// 1 to 8). The keyboard can only enter one digit within the range: any
// other character, and a digit outside the range, is refused as it is
// typed or pasted. A box left empty shows the count it was given again.
//
// Text that reaches the box otherwise (set by a program) is clamped when
// its value is taken: its leading number, made positive and rounded to the
// nearest whole number, limited to the range; an empty box gives the count
// it was given.
class CountBox : public QLineEdit, public StoredValueControl {
  Q_OBJECT

 public:
  CountBox(int lowest, int highest, QWidget* parent = nullptr);

  void SetStoredValue(int value) override;
  int StoredValue() const override;

  // The count `text` stands for in a box over lowest..highest that was
  // given `shown`.
  static int CountOfText(const QString& text, int lowest, int highest, int shown);

 private:
  int lowest_;
  int highest_;
  int shown_;
};

}  // namespace tessaly
