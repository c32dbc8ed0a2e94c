/*
 * Lists the genes that use one chemical and sums them up in a line below. SetChemical chooses the
 * chemical, and a change of the document triggers the same Refresh, which searches the genome
 * again and rebuilds every row. Activating a row emits openGeneRequested with the gene's number,
 * leaving the opening to whoever is connected.
 */
#include "names/ChemicalUsePanel.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "analysis/ChemicalUse.h"
#include "app/Ansi.h"
#include "app/AppContext.h"
#include "genome/GeneListModel.h"
#include "settings/HelpController.h"

namespace tessaly {

ChemicalUsePanel::ChemicalUsePanel(AppContext& context, QWidget* parent)
    : QGroupBox(QStringLiteral("Used by"), parent),
      context_(context),
      list_(new QTreeWidget(this)),
      summary_(new QLabel(this)) {
  setObjectName(QStringLiteral("UsedByFrame"));
  setProperty(HelpController::TopicProperty, QStringLiteral("genelist.html"));
  list_->setObjectName(QStringLiteral("UsedByListView"));
  list_->setHeaderLabels({QStringLiteral("#"), QStringLiteral("Description"), QStringLiteral("Type"),
                          QStringLiteral("Member")});
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setAllColumnsShowFocus(true);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  const int widths[] = {40, 130, 170, 110};
  for (int c = 0; c < 4; ++c) list_->setColumnWidth(c, widths[c]);
  summary_->setObjectName(QStringLiteral("UsedByLabel"));
  const auto open = [this](QTreeWidgetItem* item) {
    // The number is read back from the text of column 0, so that column must keep holding the
    // plain gene number that Refresh puts there.
    if (item != nullptr) emit openGeneRequested(item->text(0).toInt());
  };
  connect(list_, &QTreeWidget::itemActivated, this, open);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_, 1);
  layout->addWidget(summary_);

  context_.document.FollowChanges(this, [this] { Refresh(); });
  Refresh();
}

void ChemicalUsePanel::SetChemical(int chemical) {
  // Skips a needless rebuild when the same chemical is chosen again; changes to the genome call
  // Refresh directly and so aren't held back here.
  if (chemical == chemical_) return;
  chemical_ = chemical;
  Refresh();
}

void ChemicalUsePanel::Refresh() {
  const std::vector<ChemicalUse> uses = FindChemicalUses(context_.document.genome(), chemical_);
  const GeneListModel& genes = context_.document.GeneList();
  // Painting is off while the rows are replaced, so the emptied list doesn't flicker; it must be
  // turned on again below or the list would stay frozen.
  list_->setUpdatesEnabled(false);
  list_->clear();
  QList<QTreeWidgetItem*> rows;
  rows.reserve(static_cast<qsizetype>(uses.size()));
  for (const ChemicalUse& use : uses) {
    auto* row = new QTreeWidgetItem;
    // The slot serves as the row in the gene list model, so number, description and type read the
    // same as that model gives them.
    row->setText(0, genes.index(use.slot, GeneListModel::NumberColumn).data().toString());
    row->setText(1, genes.index(use.slot, GeneListModel::DescriptionColumn).data().toString());
    row->setText(2, genes.index(use.slot, GeneListModel::TypeColumn).data().toString());
    row->setText(3, FromAnsi(use.member));
    rows.append(row);
  }
  list_->addTopLevelItems(rows);
  list_->setUpdatesEnabled(true);
  // Zero and negative numbers mean no chemical here, so the hint replaces the count.
  if (chemical_ <= 0) {
    summary_->setText(QStringLiteral("Select a chemical to see the genes that use it."));
  } else {
    // One use gives "1 use of chemical ...", none gives "0 uses of chemical ...". The name is
    // filled in last, so a "%1" inside it is not taken for a place marker.
    summary_->setText(QStringLiteral("%1 %2 chemical %3")
                          .arg(uses.size())
                          .arg(uses.size() == 1 ? QStringLiteral("use of") : QStringLiteral("uses of"))
                          .arg(FromAnsi(context_.chemicals.Name(chemical_))));
  }
}

}  // namespace tessaly
