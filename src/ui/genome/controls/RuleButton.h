#pragma once

#include <QWidget>
#include <functional>

#include "genes/brain/SVRule.h"

class QLabel;
class QPushButton;

namespace tessaly {

// A button that edits one state-variable rule, with the bordered label that
// shows the rule's label text beside it. A click hands the rule to the edit
// callback (the modal rule editor), keeps what comes back, shows it and
// emits ruleEdited, so that the window stores it into the gene at once.
// Disabling the control disables the button and its label together.
class RuleButton : public QWidget {
  Q_OBJECT

 public:
  using Editor = std::function<SVRule(const SVRule&)>;

  RuleButton(const QString& caption, QWidget* parent = nullptr);

  void SetEditor(Editor editor) { editor_ = std::move(editor); }
  // Shows a rule without editing it.
  void SetRule(const SVRule& rule);
  const SVRule& Rule() const { return rule_; }

  QPushButton* Button() const { return button_; }
  QLabel* Label() const { return label_; }

 signals:
  // The rule as the editor returned it (also when it returned it unchanged:
  // an unset rule comes back as eight zero bytes).
  void ruleEdited(const tessaly::SVRule& rule);

 private:
  void Edit();

  QPushButton* button_;
  QLabel* label_;
  Editor editor_;
  SVRule rule_;
};

}  // namespace tessaly
