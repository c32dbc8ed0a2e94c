/*
 * Edits one eight-byte rule in a modal dialog, with one token list per byte. SetValue copies the
 * rule into value_ and into the lists; from then on a changed list leaves value_ alone until
 * SVOKCommand reads all eight back. Cancelling therefore needs no undo. EditSVRule runs the whole
 * sequence, in which SetValue has to come before exec.
 */
#include "genes/brain/frmSVRule.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Twips.h"
#include "app/Widgets.h"
#include "genes/brain/SVRuleText.h"
#include "genome/controls/FoldedRowList.h"
#include "settings/HelpController.h"

namespace tessaly {

frmSVRule::frmSVRule(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
  setWindowTitle(QStringLiteral("State Variable Rule"));
  setProperty(HelpController::TopicProperty, QStringLiteral("brain.html"));
  setModal(true);

  frame = new QGroupBox(QStringLiteral("State Variable Rule"), this);
  auto* lists = new QHBoxLayout(frame);
  lists->setContentsMargins(6, 4, 6, 6);
  lists->setSpacing(2);
  for (std::size_t i = 0; i < lstSR.size(); ++i) {
    lstSR[i] = new FoldedRowList(FoldedRowList::Fold::ToLastRow, frame);
    lstSR[i]->setObjectName(QStringLiteral("lstSR%1").arg(i));
    lstSR[i]->setAccessibleName(QStringLiteral("Token %1").arg(i + 1));
    // The bound is inclusive, so SVRuleTokens has to hold SVRuleTokenCount + 1 entries; the extra
    // one is the last row, which stands for a byte without a token.
    for (int token = 0; token <= SVRuleTokenCount; ++token) {
      lstSR[i]->addItem(QString::fromLatin1(SVRuleTokens[static_cast<std::size_t>(token)]));
    }
    lstSR[i]->setCurrentIndex(0);
    lists->addWidget(lstSR[i]);
  }

  btnCancel = MakeButton("btnCancel", "&Cancel", this);
  btnOk = MakeButton("btnOk", "&Ok", this);
  btnOk->setDefault(true);
  connect(btnOk, &QPushButton::clicked, this, [this] { SVOKCommand(); });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout();
  buttons->addStretch(1);
  buttons->addWidget(btnCancel);
  buttons->addWidget(btnOk);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addWidget(frame);
  layout->addLayout(buttons);

  // Tab leaves the eighth list for Cancel and then Ok, the order in which the buttons stand on
  // screen.
  setTabOrder(lstSR.back(), btnCancel);
  setTabOrder(btnCancel, btnOk);
}

void frmSVRule::SetValue(const SVRule& rule) {
  // After this, an unset rule can no longer be told from a rule of eight zero bytes.
  value_ = rule.value_or(SVRuleBytes{});
  for (std::size_t i = 0; i < lstSR.size(); ++i) lstSR[i]->SetStoredValue(value_[i]);
}

// The bytes are stored before accept() ends the modal loop, so EditSVRule reads the finished rule.
void frmSVRule::SVOKCommand() {
  for (std::size_t i = 0; i < lstSR.size(); ++i) value_[i] = static_cast<std::uint8_t>(lstSR[i]->StoredValue());
  accept();
}

void frmSVRule::showEvent(QShowEvent* event) {
  // The given size, or larger if the fonts need more room; centred on the screen.
  setFixedSize(SizeFromTwips(WidthTwips, HeightTwips).expandedTo(minimumSizeHint()));
  // Comes after the resize, since a centred position depends on the window's final size.
  CentreWindow(*this);
  QDialog::showEvent(event);
}

// The dialog's result is not reported: a caller can only compare the returned rule with its own,
// and an unset rule comes back set even after Cancel.
SVRule EditSVRule(const SVRule& rule, QWidget* parent) {
  frmSVRule editor(parent);
  editor.SetValue(rule);
  editor.exec();
  return editor.Value();
}

}  // namespace tessaly
