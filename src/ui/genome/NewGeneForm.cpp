#include "genome/NewGeneForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>
#include <utility>

#include "app/Twips.h"
#include "app/Widgets.h"

namespace tessaly {

namespace {

// Buttons of this dialog do not take Return as their own.
QPushButton* MakeDialogButton(const char* name, const char* caption, QWidget* parent) {
  QPushButton* button = MakeButton(name, caption, parent);
  button->setAutoDefault(false);
  return button;
}

constexpr std::array<const char*, 14> Entries{
    "Brain Lobe", "Chemical Receptor", "Chemical Emitter", "Chemical Reaction", "Chemical Half-Lives",
    "Chemical Initial Concentrations", "Stimulus", "Genus", "Appearance", "Pose", "Gait", "Instinct",
    "Pigment", "Pigment Bleed"};

constexpr std::array<std::pair<int, int>, 14> Kinds{{{0, 0}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 0},
                                                     {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}}};

}  // namespace

NewGeneForm::NewGeneForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      combo_(new QComboBox(this)) {
  setObjectName(QStringLiteral("NewGeneForm"));
  setWindowTitle(QStringLiteral("New Gene"));
  setModal(false);
  setAttribute(Qt::WA_DeleteOnClose);

  combo_->setObjectName(QStringLiteral("GeneTypeCombo"));
  for (const char* entry : Entries) combo_->addItem(QString::fromLatin1(entry));
  combo_->setCurrentIndex(0);

  auto* frame = new QGroupBox(QStringLiteral("Gene Type"), this);
  auto* frameLayout = new QVBoxLayout(frame);
  frameLayout->addWidget(combo_);

  auto* cancel = MakeDialogButton("btnCancel", "C&ancel", this);
  auto* create = MakeDialogButton("btnCreateGene", "&Create", this);
  auto* createAndClose = MakeDialogButton("btnCreateAndClose", "C&reate and Close", this);
  connect(cancel, &QPushButton::clicked, this, &QDialog::close);
  connect(create, &QPushButton::clicked, this, [this] { emit createRequested(combo_->currentIndex(), false); });
  connect(createAndClose, &QPushButton::clicked, this,
          [this] { emit createRequested(combo_->currentIndex(), true); });

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(create);
  buttons->addWidget(createAndClose);
  buttons->addWidget(cancel);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(frame, 1);
  layout->addLayout(buttons);
  setFixedSize(SizeFromTwips(4980, 1350).expandedTo(layout->sizeHint()));
  CentreWindow(*this);
}

bool NewGeneForm::EntryKind(int entry, int& type, int& subtype) {
  if (entry < 0 || entry >= static_cast<int>(Kinds.size()) || entry == GenusEntry) return false;
  type = Kinds[static_cast<std::size_t>(entry)].first;
  subtype = Kinds[static_cast<std::size_t>(entry)].second;
  return true;
}

}  // namespace tessaly
