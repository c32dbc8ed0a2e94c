/*
 * Shows the open genome beside one loaded from a file and copies genes across. Open loads the
 * other genome with its captions and hands both to a new window, which owns them. Refresh runs the
 * diff and rebuilds all the rows, at construction, when the document changes and when the check
 * box is toggled. Each row carries its two slot numbers as item data, and UpdateButtons and
 * CopySelected work from those, not from the texts. A copy goes through GeneMenuActions into the
 * open genome, whose change then brings the list up to date.
 */
#include "genome/CompareWindow.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "PlatformText.h"
#include "analysis/GenomeDiff.h"
#include "app/Ansi.h"
#include "app/AppContext.h"
#include "app/Formatting.h"
#include "app/UserPrompts.h"
#include "captions/CaptionStore.h"
#include "genome/GeneDescription.h"
#include "genome/GeneMenuActions.h"
#include "genome/GeneTransfer.h"
#include "genome/GenomeFile.h"
#include "settings/HelpController.h"

namespace tessaly {

namespace {

// Both are stored on column 0 of a row: the gene's slot in this genome and in the other one, with
// -1 where that side has no gene.
constexpr int SlotARole = Qt::UserRole;
constexpr int SlotBRole = Qt::UserRole + 1;

// "012 Sugar sense": a gene's number and caption in its genome.
QString GeneText(const Genome& genome, const CaptionTable& captions, int slot) {
  // The genome and the captions have to belong together, since the caption is looked up by the
  // gene's type, subtype and ID. An empty slot gives an empty text.
  const Gene* gene = genome.Slot(slot);
  if (gene == nullptr) return {};
  return FromAnsi(ZeroPadded(slot, 3) + " " + captions.GetGeneCaption(gene->GeneType, gene->GeneSubType, gene->ID));
}

}  // namespace

// Takes over the other genome and its captions, but keeps only references to the context and the
// gene actions, which have to outlive the window.
CompareWindow::CompareWindow(AppContext& context, GeneMenuActions& genes, std::unique_ptr<Genome> other,
                             CaptionTable otherCaptions, const QString& otherName, QWidget* parent)
    : QDialog(parent),
      context_(context),
      genes_(genes),
      other_(std::move(other)),
      otherCaptions_(std::move(otherCaptions)),
      list_(new QTreeWidget(this)),
      differencesOnly_(new QCheckBox(QStringLiteral("&Differences only"), this)),
      summary_(new QLabel(this)),
      copy_(new QPushButton(QStringLiteral("&Copy to this genome"), this)) {
  setObjectName(QStringLiteral("CompareWindow"));
  setWindowTitle(QStringLiteral("Compare with ") + otherName);
  // Closing also deletes the window, so it has to be created with new, and the pointer Open
  // returned must not be used afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  setProperty(HelpController::TopicProperty, QStringLiteral("genelist.html"));
  list_->setObjectName(QStringLiteral("ComparisonView"));
  list_->setHeaderLabels({QStringLiteral("This genome"), QStringLiteral("Other genome"), QStringLiteral("Type"),
                          QStringLiteral("State"), QStringLiteral("Changes")});
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setAllColumnsShowFocus(true);
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  const int widths[] = {170, 170, 240, 150, 260};
  // One width per Column value, in the enum's order; a new column needs an entry here, a header
  // label and a higher bound.
  for (int c = 0; c < 5; ++c) list_->setColumnWidth(c, widths[c]);
  differencesOnly_->setObjectName(QStringLiteral("chkDifferencesOnly"));
  // Set before toggled is connected, so it does not start a Refresh on a half-built window.
  differencesOnly_->setChecked(true);
  summary_->setObjectName(QStringLiteral("CompareSummary"));
  copy_->setObjectName(QStringLiteral("btnCopyToThisGenome"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // The action role neither accepts nor rejects, so the window stays open after a copy. The Close
  // button has the reject role, which is why rejected is connected to close.
  buttons->addButton(copy_, QDialogButtonBox::ActionRole);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  connect(copy_, &QPushButton::clicked, this, &CompareWindow::CopySelected);
  connect(differencesOnly_, &QCheckBox::toggled, this, &CompareWindow::Refresh);
  connect(list_, &QTreeWidget::itemSelectionChanged, this, &CompareWindow::UpdateButtons);

  auto* top = new QHBoxLayout;
  top->addWidget(summary_, 1);
  top->addWidget(differencesOnly_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(list_, 1);
  layout->addWidget(buttons);
  resize(1000, 520);

  context_.document.FollowChanges(this, [this] { Refresh(); });
  Refresh();
}

// Defined here, where Genome is a complete type: the header only declares it, and the unique_ptr
// needs the full type to delete it.
CompareWindow::~CompareWindow() = default;

CompareWindow* CompareWindow::Open(AppContext& context, GeneMenuActions& genes, const std::string& path,
                                   QWidget* parent) {
  auto other = std::make_unique<Genome>();
  const GenomeFile::LoadResult loaded = GenomeFile::Load(path, *other);
  // Shown before the status is tested, so messages about a genome that did load reach the user
  // too.
  context.prompts.Show(loaded.messages);
  if (loaded.status == GenomeFile::LoadStatus::NotLoaded) return nullptr;
  CaptionTable captions;
  // The store fills captions from the file's captions, so it has to finish before captions and the
  // genome are moved into the window.
  CaptionStore store(captions, *other, context.prompts);
  store.appDirectory = context.AppDirectory;
  store.LoadGenomeCaptions(path);
  auto* window = new CompareWindow(context, genes, std::move(other), std::move(captions),
                                   QFileInfo(QStringFromPathText(path)).fileName(), parent);
  window->show();
  return window;
}

// Starts from scratch each time: the old row items are deleted and the selection is lost, so no
// row pointer may be kept across a call.
void CompareWindow::Refresh() {
  const Genome& here = context_.document.genome();
  const CaptionTable& captions = context_.document.captions();
  // The diff reads members through a visitor that may write: it works on a
  // copy of the open genome.
  auto mine = std::make_unique<Genome>();
  // Cloned in slot order, because the slots the diff reports for the copy are used below as slots
  // of the open genome.
  for (int i = 0; i < here.GeneCount; ++i) mine->AddGene(here.Slot(i)->Clone());
  const GenomeDiff diff = GenomeDiff::Compare(*mine, *other_);

  // Every gene of this genome in order, each beside its match; then the
  // genes only the other genome has.
  std::vector<const GenomeDiff::ChangedGene*> changedOf(static_cast<std::size_t>(here.GeneCount), nullptr);
  std::vector<bool> onlyHere(static_cast<std::size_t>(here.GeneCount), false);
  // These pointers lead into diff.changed, which stays unaltered until Refresh returns.
  for (const auto& gene : diff.changed) changedOf[static_cast<std::size_t>(gene.a.slot)] = &gene;
  for (const auto& gene : diff.onlyInA) onlyHere[static_cast<std::size_t>(gene.slot)] = true;

  const DetailNames names{[this](int chemical) { return context_.chemicals.Name(chemical); },
                          [this](int pose) { return context_.poses.Name(pose); }};
  const auto typeText = [&names](const Gene& gene) {
    bool withDetail = true;
    return FromAnsi(DescribeGene(gene, withDetail, names));
  };
  const bool differencesOnly = differencesOnly_->isChecked();
  const QColor changedColour(255, 243, 205);
  const QColor onlyColour(220, 235, 252);
  QList<QTreeWidgetItem*> rows;
  // A slot of -1 means no gene on that side, and at least one of the two has to be 0 or more. The
  // type text comes from this genome's gene when there is one, else from the other's.
  const auto addRow = [&](int slotA, int slotB, const QString& state, const QString& changes, const QColor& tint) {
    auto* row = new QTreeWidgetItem;
    const Gene& gene = slotA >= 0 ? *here.Slot(slotA) : *other_->Slot(slotB);
    row->setText(ThisColumn, slotA >= 0 ? GeneText(here, captions, slotA) : QString());
    row->setText(OtherColumn, slotB >= 0 ? GeneText(*other_, otherCaptions_, slotB) : QString());
    row->setText(TypeColumn, typeText(gene));
    row->setText(StateColumn, state);
    row->setText(ChangesColumn, changes);
    row->setToolTip(ChangesColumn, changes);
    row->setData(0, SlotARole, slotA);
    row->setData(0, SlotBRole, slotB);
    // Rows of unchanged genes pass a default QColor, which is invalid, and so keep the list's
    // normal background.
    if (tint.isValid()) {
      for (int c = 0; c < list_->columnCount(); ++c) row->setBackground(c, tint);
    }
    rows.append(row);
  };
  // A gene in another slot with the same values is the same gene: a gene
  // added or deleted before it moves every one after it.
  int same = 0;
  int changed = 0;
  for (int slot = 0; slot < here.GeneCount; ++slot) {
    const GenomeDiff::ChangedGene* gene = changedOf[static_cast<std::size_t>(slot)];
    if (onlyHere[static_cast<std::size_t>(slot)]) {
      addRow(slot, -1, QString::fromLatin1(OnlyHereText), {}, onlyColour);
    } else if (gene != nullptr && !gene->members.empty()) {
      ++changed;
      QStringList changes;
      for (const auto& member : gene->members) changes << FromAnsi(member.Text());
      addRow(slot, gene->b.slot, QString::fromLatin1(ChangedText), changes.join(QStringLiteral(", ")), changedColour);
    } else {
      // Reached with no entry in diff.changed, when the match is in the same slot, or with an
      // entry that names no members, when the match may have moved. An entry with slots 5 here and
      // 4 there and no members gives a "same" row holding 5 and 4. The count goes up before the
      // filter, so the summary includes hidden rows.
      ++same;
      if (!differencesOnly) addRow(slot, gene != nullptr ? gene->b.slot : slot, QString::fromLatin1(SameText), {}, {});
    }
  }
  for (const auto& gene : diff.onlyInB) addRow(-1, gene.slot, QString::fromLatin1(OnlyThereText), {}, onlyColour);

  // Painting is held back while the rows are exchanged, so the user does not see an empty list.
  // The list takes ownership of the new items.
  list_->setUpdatesEnabled(false);
  list_->clear();
  list_->addTopLevelItems(rows);
  list_->setUpdatesEnabled(true);
  summary_->setText(QStringLiteral("%1 same, %2 changed, %3 only in this genome, %4 only in the other")
                        .arg(same)
                        .arg(changed)
                        .arg(diff.onlyInA.size())
                        .arg(diff.onlyInB.size()));
  // The new rows start unselected, so this switches the copy button off until the user selects
  // again.
  UpdateButtons();
}

// One selected row with a gene in the other genome is enough; CopySelected skips the rest of a
// mixed selection.
void CompareWindow::UpdateButtons() {
  bool any = false;
  for (const QTreeWidgetItem* row : list_->selectedItems()) any = any || row->data(0, SlotBRole).toInt() >= 0;
  copy_->setEnabled(any);
}

// Gathers the other genome's slots and the highest matching slot in this one. Selected rows with
// slots (5, 4), (2, 3) and (-1, 9) give fromOther 3, 4, 9 and after 5; if no selected row has a
// gene here, after stays -1.
bool CompareWindow::CopySelected() {
  std::vector<int> fromOther;
  int after = -1;
  for (QTreeWidgetItem* row : list_->selectedItems()) {
    const int slotB = row->data(0, SlotBRole).toInt();
    if (slotB < 0) continue;
    fromOther.push_back(slotB);
    after = std::max(after, row->data(0, SlotARole).toInt());
  }
  if (fromOther.empty()) return false;
  // The selection need not come in row order, so sorting makes the genes arrive in the order they
  // have in the other genome.
  std::sort(fromOther.begin(), fromOther.end());
  // Beside the genes they match in this genome, else at its end.
  return genes_.PasteGenes(GeneTransfer::Copy(*other_, otherCaptions_, fromOther), after, "Copy");
}

}  // namespace tessaly
