#include "genome/controls/RuleButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "app/Ansi.h"
#include "genes/brain/SVRuleText.h"

namespace tessaly {

RuleButton::RuleButton(const QString& caption, QWidget* parent)
    : QWidget(parent), button_(new QPushButton(caption, this)), label_(new QLabel(QStringLiteral("None"), this)) {
  label_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label_->setTextFormat(Qt::PlainText);
  // A long rule must not widen its window: the label takes the room it is
  // given (a window gives it the width of its frame where it can), and its
  // tooltip shows the whole rule.
  label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  label_->setMinimumWidth(label_->fontMetrics().horizontalAdvance(QStringLiteral("<undefined>")) + 8);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(button_);
  layout->addWidget(label_, 1);
  setFocusProxy(button_);
  connect(button_, &QPushButton::clicked, this, [this] { Edit(); });
}

void RuleButton::SetRule(const SVRule& rule) {
  rule_ = rule;
  label_->setText(FromAnsi(RuleLabelText(rule_)));
  label_->setToolTip(label_->text());
  // Screen readers announce the rule with the button that edits it.
  button_->setAccessibleDescription(label_->text());
}

void RuleButton::Edit() {
  if (!editor_) return;
  // The editor runs modally; hold a copy of it and notice if this control
  // went away meanwhile.
  const Editor editor = editor_;
  const QPointer<RuleButton> self(this);
  const SVRule edited = editor(rule_);
  if (!self) return;
  SetRule(edited);
  emit ruleEdited(rule_);
}

}  // namespace tessaly
