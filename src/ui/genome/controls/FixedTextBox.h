#pragma once

#include <QLineEdit>

#include "genome/controls/StoredValueControl.h"

namespace tessaly {

// A text box for a text member of a fixed number of characters: it takes at
// most that many, and gives back what was typed padded with the pad
// character or cut to that length.
class FixedTextBox : public QLineEdit, public StoredTextControl {
  Q_OBJECT

 public:
  FixedTextBox(int length, char pad, QWidget* parent = nullptr);

  void SetStoredText(const std::string& text) override;
  std::string StoredText() const override;

 private:
  int length_;
  char pad_;
};

}  // namespace tessaly
