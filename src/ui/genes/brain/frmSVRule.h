#pragma once

#include <QDialog>
#include <array>

#include "genes/brain/SVRule.h"
#include "genome/controls/FoldedRowList.h"

class QGroupBox;
class QPushButton;

namespace tessaly {

// The modal editor of one state-variable rule: eight token lists in a row.
// "&Ok" takes the eight chosen tokens; "&Cancel", Escape and the close box
// leave the rule as it was given (an unset rule comes back as eight zero
// bytes).
class frmSVRule : public QDialog {
  Q_OBJECT

 public:
  explicit frmSVRule(QWidget* parent = nullptr);

  static constexpr int WidthTwips = 8160;
  static constexpr int HeightTwips = 1395;

  QGroupBox* frame = nullptr;
  std::array<FoldedRowList*, 8> lstSR{};
  QPushButton* btnCancel = nullptr;
  QPushButton* btnOk = nullptr;

  // The rule being edited.
  SVRuleBytes Value() const { return value_; }
  // Keeps a copy of the rule (an unset rule becomes eight zero bytes) and
  // shows it; a byte without a token shows as the last token, "<ERROR>",
  // which "&Ok" then takes.
  void SetValue(const SVRule& rule);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // "&Ok": the chosen tokens become the rule.
  void SVOKCommand();

  SVRuleBytes value_{};
};

// Runs the rule editor modally on a copy of the rule and returns the rule as
// the editor leaves it.
SVRule EditSVRule(const SVRule& rule, QWidget* parent = nullptr);

}  // namespace tessaly
