#pragma once

#include <QLineEdit>

#include "genome/controls/StoredValueControl.h"

namespace tessaly {

// A text box for a genome moniker: four raw bytes, control bytes shown as
// their visible symbols so that a zero byte neither vanishes nor ends the
// text. While the box shows the moniker it was given, that moniker comes
// back byte for byte; an edited text comes back as exactly four bytes,
// padded with blanks.
class MonikerBox : public QLineEdit, public StoredTextControl {
  Q_OBJECT

 public:
  explicit MonikerBox(QWidget* parent = nullptr);

  // A moniker's bytes as shown.
  static QString ShownText(const std::string& moniker);

  void SetStoredText(const std::string& moniker) override;
  std::string StoredText() const override;

 private:
  std::string stored_;
  QString shown_;
};

}  // namespace tessaly
