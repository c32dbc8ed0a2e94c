/*
 * Shows the gene kinds of the registry in a combo box and reports the chosen row through
 * createRequested; no gene is made here. The rows are filled in registry order and EntryKind
 * indexes the same list, so a row number is all that has to travel with the signal.
 */
#include "genome/NewGeneForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Twips.h"
#include "app/Widgets.h"
#include "genome/GeneTypeRegistry.h"
#include "settings/HelpController.h"

namespace tessaly {

namespace {

// Buttons of this dialog do not take Return as their own.
QPushButton* MakeDialogButton(const char* name, const char* caption, QWidget* parent) {
  QPushButton* button = MakeButton(name, caption, parent);
  // A push button inside a QDialog is auto-default unless told otherwise, so Return would click
  // one of them.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

NewGeneForm::NewGeneForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      combo_(new QComboBox(this)) {
  setObjectName(QStringLiteral("NewGeneForm"));
  setWindowTitle(QStringLiteral("New Gene"));
  setProperty(HelpController::TopicProperty, QStringLiteral("editing.html"));
  setModal(false);
  // Closing the dialog also deletes it, so a pointer to it must not be used afterwards.
  setAttribute(Qt::WA_DeleteOnClose);

  combo_->setObjectName(QStringLiteral("GeneTypeCombo"));
  // The entries are the registry's kinds, in its order: entry i makes kind i.
  for (const GeneKind& kind : GeneTypeRegistry::Kinds()) combo_->addItem(QString::fromLatin1(kind.newGeneEntry));
  combo_->setCurrentIndex(0);

  auto* frame = new QGroupBox(QStringLiteral("Gene Type"), this);
  auto* frameLayout = new QVBoxLayout(frame);
  frameLayout->addWidget(combo_);

  // Made in the order they stand, which is the order Tab takes.
  auto* create = MakeDialogButton("btnCreateGene", "&Create", this);
  auto* createAndClose = MakeDialogButton("btnCreateAndClose", "C&reate and Close", this);
  auto* cancel = MakeDialogButton("btnCancel", "C&ancel", this);
  connect(cancel, &QPushButton::clicked, this, &QDialog::close);
  connect(create, &QPushButton::clicked, this, [this] { emit createRequested(combo_->currentIndex(), false); });
  // The flag only tells the receiver that closing is wanted; the dialog does not close itself
  // here.
  connect(createAndClose, &QPushButton::clicked, this,
          [this] { emit createRequested(combo_->currentIndex(), true); });

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(create);
  buttons->addWidget(createAndClose);
  buttons->addWidget(cancel);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(frame, 1);
  layout->addLayout(buttons);
  // expandedTo takes the larger width and the larger height, so a wide font can enlarge the dialog
  // but never clip its contents.
  setFixedSize(SizeFromTwips(4980, 1350).expandedTo(layout->sizeHint()));
  CentreWindow(*this);
}

bool NewGeneForm::EntryKind(int entry, int& type, int& subtype) {
  const auto& kinds = GeneTypeRegistry::Kinds();
  // With fourteen kinds, entries 0 to 6 and 8 to 13 pass. On false, type and subtype keep the
  // values the caller had in them.
  if (entry < 0 || entry >= static_cast<int>(kinds.size()) || entry == GenusEntry) return false;
  type = kinds[static_cast<std::size_t>(entry)].type;
  subtype = kinds[static_cast<std::size_t>(entry)].subtype;
  return true;
}

}  // namespace tessaly
