#include "genes/biochemistry/frmHalfLives.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "app/Formatting.h"
#include "genome/EditorProtocol.h"
#include "genome/controls/ByteSlider.h"
#include "genome/controls/RowValues.h"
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

  // Beside the slider, 8 x its position, also when it stays where it was.
  values_ = new RowValues(*lstChem, *scrSet, ChemicalCount, this);
  const auto showValue = [this] { txtHalfLife->setText(QString::number(scrSet->StoredValue())); };
  connect(values_, &RowValues::shown, this, showValue);
  connect(scrSet, &ByteSlider::storedValueChanged, this, showValue);
  SelectChemical(0);

  Bind(*values_, &clsHalfLives::HalfLife);
}

std::uint8_t frmHalfLives::HalfLifeOf(int chemical) const { return values_->ValueOf(chemical); }

int frmHalfLives::SelectedChemical() const { return values_->SelectedRow(); }

// Changing the current row is enough to update the slider and the number, through the
// currentChanged connection.
void frmHalfLives::SelectChemical(int chemical) {
  lstChem->setCurrentIndex(lstChem->model()->index(chemical, 0));
}

}  // namespace tessaly
