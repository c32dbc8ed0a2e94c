#include "genes/biochemistry/frmHalfLives.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "app/Formatting.h"
#include "genome/EditorProtocol.h"
#include "genome/controls/ByteSlider.h"
#include "names/NameListModel.h"

namespace tessaly {

frmHalfLives::frmHalfLives(EditorProtocol& protocol) : GeneEditorFor(protocol, WidthTwips, HeightTwips, HelpPage) {
  halfLivesFrame = new QGroupBox(QStringLiteral("Half Lives"), this);
  // The list takes the frame's whole height at the left; the selected
  // chemical's slider and value stand beside it.
  auto* layout = new QHBoxLayout(halfLivesFrame);

  // The shared names of the chemical list: a chemical renamed on its page
  // shows here at once.
  NameListModel& names = protocol.context().chemicalNames;
  names.Refresh();
  lstChem = new QListView(halfLivesFrame);
  lstChem->setObjectName(QStringLiteral("lstChem"));
  lstChem->setModel(&names);
  lstChem->setSelectionMode(QAbstractItemView::SingleSelection);
  lstChem->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lstChem->setUniformItemSizes(true);
  lstChem->setTextElideMode(Qt::ElideRight);
  layout->addWidget(lstChem, 2);

  scrSet = NewDecaySlider(halfLivesFrame);
  scrSet->setObjectName(QStringLiteral("scrSet"));
  // A value between two steps shows at the step below it.
  scrSet->SetRounding(ByteSlider::Rounding::Down);
  scrSet->setMinimumWidth(4 * DecaySliderPositions);

  txtHalfLife = new QLabel(QStringLiteral("000"), halfLivesFrame);
  txtHalfLife->setObjectName(QStringLiteral("txtHalfLife"));
  txtHalfLife->setFrameShape(QFrame::Panel);
  txtHalfLife->setFrameShadow(QFrame::Sunken);
  txtHalfLife->setAlignment(Qt::AlignCenter);
  txtHalfLife->setBackgroundRole(QPalette::Base);
  txtHalfLife->setAutoFillBackground(true);
  txtHalfLife->setMinimumWidth(txtHalfLife->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 8);

  auto* setting = new QVBoxLayout();
  setting->addStretch(1);
  setting->addWidget(Labelled(QStringLiteral("Half life of selected chemical:"), scrSet, halfLivesFrame));
  auto* sliderRow = new QHBoxLayout();
  auto* sliderColumn = new QVBoxLayout();
  sliderColumn->addWidget(scrSet);
  auto* ends = new QHBoxLayout();
  ends->addWidget(new QLabel(QStringLiteral("Extremely slow"), halfLivesFrame));
  ends->addStretch(1);
  ends->addWidget(new QLabel(QStringLiteral("Instant"), halfLivesFrame));
  sliderColumn->addLayout(ends);
  sliderRow->addLayout(sliderColumn, 1);
  sliderRow->addWidget(txtHalfLife, 0, Qt::AlignTop);
  setting->addLayout(sliderRow);
  setting->addStretch(1);
  layout->addLayout(setting, 3);
  KindLayout()->addWidget(halfLivesFrame, 1);

  connect(lstChem->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { ShowSelected(); });
  connect(scrSet, &ByteSlider::storedValueChanged, this, [this] { SliderChanged(); });
  SelectChemical(0);

  Bind(
      [this](const clsHalfLives& gene) {
        values_ = gene.HalfLife;
        ShowSelected();
      },
      [this](clsHalfLives& gene) { gene.HalfLife = values_; });
}

int frmHalfLives::SelectedChemical() const {
  const int row = lstChem->currentIndex().row();
  return row >= 0 && row < ChemicalCount ? row : 0;
}

void frmHalfLives::SelectChemical(int chemical) {
  lstChem->setCurrentIndex(lstChem->model()->index(chemical, 0));
}

void frmHalfLives::ShowSelected() {
  scrSet->SetStoredValue(values_[static_cast<std::size_t>(SelectedChemical())]);
  // Also when the slider stays where it was.
  txtHalfLife->setText(QString::number(scrSet->StoredValue()));
}

void frmHalfLives::SliderChanged() {
  txtHalfLife->setText(QString::number(scrSet->StoredValue()));
  // Only the user's move gives the chemical the slider's value.
  if (scrSet->Moved()) {
    values_[static_cast<std::size_t>(SelectedChemical())] = static_cast<std::uint8_t>(scrSet->StoredValue());
  }
}

}  // namespace tessaly
