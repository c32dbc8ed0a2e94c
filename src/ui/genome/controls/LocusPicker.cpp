#include "genome/controls/LocusPicker.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QSignalBlocker>
#include <algorithm>
#include <string>
#include <vector>

#include "app/Ansi.h"

namespace tessaly {

namespace {

QComboBox* MakeList(const char* name, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setFocusPolicy(Qt::StrongFocus);
  list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  list->setMinimumContentsLength(10);
  return list;
}

// Replaces the rows of a list without announcing the intermediate states.
void Refill(QComboBox& list, const std::vector<std::string>& rows) {
  const QSignalBlocker blocker(&list);
  list.clear();
  for (const std::string& row : rows) list.addItem(FromAnsi(row));
  list.setCurrentIndex(-1);
}

// A stored row brought into a list of `count` rows: a row beyond the list
// becomes its last row.
int ClampRow(int row, int count) { return std::max(0, std::min(row, count - 1)); }

std::uint8_t Row(const QComboBox& list) {
  return static_cast<std::uint8_t>(std::clamp(list.currentIndex(), 0, 255));
}

}  // namespace

LocusPicker::LocusPicker(LocusVocabulary::LocusRole role, Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent),
      role_(role),
      organ_(MakeList("lstOrgan", this)),
      tissue_(MakeList("lstTissue", this)),
      locus_(MakeList("lstLocus", this)) {
  auto* layout = new QBoxLayout(orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight,
                                this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(organ_);
  layout->addWidget(tissue_);
  layout->addWidget(locus_);
  setFocusProxy(organ_);

  std::vector<std::string> organs(std::begin(LocusVocabulary::OrganNames), std::end(LocusVocabulary::OrganNames));
  Refill(*organ_, organs);

  connect(organ_, &QComboBox::currentIndexChanged, this, [this] { OrganChosen(); });
  connect(tissue_, &QComboBox::currentIndexChanged, this, [this] { TissueChosen(); });
  connect(locus_, &QComboBox::currentIndexChanged, this, [this] { emit addressChanged(); });
  organ_->setCurrentIndex(0);
}

void LocusPicker::OrganChosen() {
  const int organ = organ_->currentIndex();
  if (organ < 0) return;  // no selection: leave the other lists alone
  Refill(*tissue_, LocusVocabulary::TissueNames(organ));
  if (tissue_->count() > 0) tissue_->setCurrentIndex(0);  // refills the loci
}

void LocusPicker::TissueChosen() {
  const int organ = organ_->currentIndex();
  const int tissue = tissue_->currentIndex();
  if (organ < 0 || tissue < 0) return;
  Refill(*locus_, LocusVocabulary::LocusNames(organ, tissue, role_));
  if (locus_->count() > 0) locus_->setCurrentIndex(0);
}

LocusPicker::Address LocusPicker::SetAddress(int organ, int tissue, int locus) {
  organ = ClampRow(organ, organ_->count());
  {
    const QSignalBlocker blocker(organ_);
    organ_->setCurrentIndex(organ);
  }
  // Rebuilds the tissues even when the organ row was already selected.
  OrganChosen();

  // The organ's first tissue and its loci are now selected; choosing another
  // tissue refills the loci for it.
  tissue_->setCurrentIndex(ClampRow(tissue, tissue_->count()));
  locus_->setCurrentIndex(ClampRow(locus, locus_->count()));
  return SelectedAddress();
}

LocusPicker::Address LocusPicker::SelectedAddress() const {
  return Address{Row(*organ_), Row(*tissue_), Row(*locus_)};
}

}  // namespace tessaly
