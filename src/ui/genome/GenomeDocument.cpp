/*
 * Each edit of the open genome or its captions becomes a command that runs as it is pushed onto
 * the undo stack. The public edit methods check the request and push; the commands, as friends,
 * come back through private methods such as InsertIntoSlot and ApplyCaption, which make the change
 * and then emit its signal. Abandon, Replace and Rebuild go round the commands: they drop the
 * history, change the contents directly and emit documentReset. Between BeginBatch and EndBatch
 * measuring is put off, and editsFinished tells the views to catch up once.
 */
#include "genome/GenomeDocument.h"

#include <algorithm>
#include <vector>

#include "genome/GeneListModel.h"
#include "genome/commands/AppendGeneCommand.h"
#include "genome/commands/CaptionChange.h"
#include "genome/commands/GeneBatchCommand.h"
#include "genome/commands/RemoveGeneCommand.h"
#include "genome/commands/RenameGeneCommand.h"
#include "genome/commands/SetGeneValuesCommand.h"
#include "genome/commands/SetNotesCommand.h"
#include "genome/GenomeWriter.h"
#include "genome/MemberVisitor.h"

namespace tessaly {

namespace {

// Which of a gene's rules are set. An unset rule is written as eight zero
// bytes, like a set rule of zeros, but the brain summary tells them apart.
std::vector<bool> RulesSet(const Gene& gene) {
  // Notes for each rule, in visiting order, whether it holds a value, so the lists of two genes of
  // one kind can be compared position by position.
  class Collector : public MemberVisitor {
   public:
    std::vector<bool> set;
    void Bytes(const PayloadField&, std::uint8_t*) override {}
    void Rule(const PayloadField&, SVRule& rule) override { set.push_back(rule.has_value()); }
    void Text(const PayloadField&, std::string&) override {}
  };
  Collector collector;
  // The visitor receives members through non-const pointers and references, so a const gene is
  // visited as a clone.
  gene.Clone()->VisitMembers(collector);
  return collector.set;
}

}  // namespace

// The bytes a gene writes, and which rules are set: equal bytes and equally
// set rules mean equal values.
bool GenomeDocument::SameValues(const Gene& a, const Gene& b) {
  if (a.GeneType != b.GeneType || a.GeneSubType != b.GeneSubType) return false;
  if (RulesSet(a) != RulesSet(b)) return false;
  auto first = std::make_unique<GenomeWriter>();
  auto second = std::make_unique<GenomeWriter>();
  first->WriteGene(a);
  second->WriteGene(b);
  // The lengths must be compared first: std::equal reads as many bytes from the second image as
  // the first gene wrote.
  return first->Length() == second->Length() &&
         std::equal(first->image().begin(), first->image().begin() + first->Length(), second->image().begin());
}

GenomeDocument::GenomeDocument(QObject* parent) : QObject(parent), geneList_(new GeneListModel(*this)) {
  connect(&undoStack_, &QUndoStack::cleanChanged, this, [this](bool clean) { emit modifiedChanged(!clean); });
}

void GenomeDocument::FollowChanges(QObject* receiver, const std::function<void()>& refresh) {
  // Single signals are dropped during a batch because editsFinished brings one refresh for all of
  // them: deleting three genes in a batch refreshes once, not three times. The function is
  // captured by value, so it outlives this call.
  const auto unlessBatch = [this, refresh] {
    if (!InBatch()) refresh();
  };
  connect(this, &GenomeDocument::documentReset, receiver, refresh);
  connect(this, &GenomeDocument::geneInserted, receiver, unlessBatch);
  connect(this, &GenomeDocument::geneRemoved, receiver, unlessBatch);
  connect(this, &GenomeDocument::geneChanged, receiver, unlessBatch);
  connect(this, &GenomeDocument::captionChanged, receiver, unlessBatch);
  connect(this, &GenomeDocument::editsFinished, receiver, refresh);
}

GenomeDocument::~GenomeDocument() {
  // Commands still holding genes release them quietly.
  destroying_ = true;
  // Cleared here, while the whole document still exists, because commands can hand genes back
  // through Retire, which reads destroying_.
  undoStack_.clear();
}

void GenomeDocument::StartNewHistory() {
  // Runs before the contents are touched: the old commands refer to genes and slots of the old
  // genome and must not be undone on a new one.
  undoStack_.clear();
  undoStack_.setClean();
}

void GenomeDocument::Abandon() {
  StartNewHistory();
  genome_.Clear();
  captions_.Clear();
  emit documentReset();
  Measure();
}

void GenomeDocument::Replace(const Filler& fill) {
  StartNewHistory();
  genome_.Clear();
  captions_.Clear();
  if (fill) fill(genome_, captions_);
  // Announced whatever `fill` achieved, since the old contents are already gone. Views that react
  // to it still read the previous MeasuredLength; the new one follows in its own signal.
  emit documentReset();
  // A loaded genome shows the length of its file.
  measuredLength_ = genome_.ImageLength;
  emit measuredLengthChanged(measuredLength_);
}

void GenomeDocument::Rebuild(const Filler& change) {
  StartNewHistory();
  if (change) change(genome_, captions_);
  emit documentReset();
  Measure();
}

void GenomeDocument::MarkSaved() {
  undoStack_.setClean();
  Measure();
}

void GenomeDocument::Measure() {
  // Inside a batch it is only noted that a measurement is due, which saves serialising the genome
  // once for each gene.
  if (batchDepth_ > 0) {
    measurePending_ = true;
    return;
  }
  measuredLength_ = genome_.SerialisedLength();
  emit measuredLengthChanged(measuredLength_);
}

Gene* GenomeDocument::AppendGene(std::unique_ptr<Gene> gene, const std::string& caption) {
  if (!gene || genome_.IsFull()) return nullptr;
  std::optional<CaptionChange> change;
  // Built before the gene is moved into the command below, because it reads the key from the gene.
  if (!caption.empty()) change.emplace(gene->GeneType, gene->GeneSubType, gene->ID, caption, std::nullopt);
  auto* command = new AppendGeneCommand(*this, std::move(gene), std::move(change));
  undoStack_.push(command);
  // The push has already run the command, so Added() tells whether the gene went in. It is then in
  // the last used slot: with 11 genes now present, slot 10.
  return command->Added() ? genome_.Slot(genome_.GeneCount - 1) : nullptr;
}

bool GenomeDocument::RemoveGene(int slot) {
  if (genome_.Slot(slot) == nullptr) return false;
  undoStack_.push(new RemoveGeneCommand(*this, slot));
  return true;
}

bool GenomeDocument::RemoveGenes(std::vector<int> indexes, const QString& text) {
  // Duplicates must go, or the second delete would hit the gene that moved down into the slot.
  // Slots 5, 2, 5 become 2, 5.
  std::sort(indexes.begin(), indexes.end());
  indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
  if (indexes.empty()) return false;
  for (int slot : indexes) {
    // Every slot is checked before a command is built, so a bad one leaves nothing half deleted.
    if (genome_.Slot(slot) == nullptr) return false;
  }
  if (indexes.size() == 1) return RemoveGene(indexes.front());
  // The batch owns its child commands as their parent. Slots 2, 5 and 7 are deleted as 7, 5, 2
  // and, children being undone in reverse, return as 2, 5, 7, each to its old place.
  auto* batch = new GeneBatchCommand(
      *this, text.isEmpty() ? QStringLiteral("Delete %1 Genes").arg(indexes.size()) : text.arg(indexes.size()));
  // From the last slot down, so no gene moves before its own delete.
  for (auto it = indexes.rbegin(); it != indexes.rend(); ++it) new RemoveGeneCommand(*this, *it, batch);
  undoStack_.push(batch);
  return true;
}

bool GenomeDocument::InsertGenes(int slot, GeneTransfer::CopiedGenes genes, const QString& text) {
  // A slot equal to GeneCount is allowed and means appending.
  if (genes.empty() || slot < 0 || slot > genome_.GeneCount ||
      static_cast<int>(genes.size()) > Genome::SlotCount - genome_.GeneCount) {
    return false;
  }
  auto* batch = new GeneBatchCommand(*this, text);
  for (GeneTransfer::CopiedGene& copy : genes) {
    std::optional<CaptionChange> caption;
    const Gene& gene = *copy.gene;
    if (copy.hasCaption) caption.emplace(gene.GeneType, gene.GeneSubType, gene.ID, copy.caption, copy.notes);
    // The slot advances with each gene, so three genes put in at 4 land in 4, 5 and 6 in their
    // given order.
    new AppendGeneCommand(*this, std::move(copy.gene), std::move(caption), slot++, batch);
  }
  undoStack_.push(batch);
  return true;
}

void GenomeDocument::BeginBatch() { ++batchDepth_; }

void GenomeDocument::EndBatch() {
  // Only the end of the outermost batch goes on; the measurement then comes before editsFinished,
  // so refreshing views read the new length.
  if (--batchDepth_ > 0) return;
  if (measurePending_) {
    measurePending_ = false;
    Measure();
  }
  emit editsFinished();
}

bool GenomeDocument::SetGeneValues(const Gene& gene, const Gene& values, const std::string& text) {
  if (&gene == &values || SameValues(gene, values)) return false;
  // SameValues is also false for genes of different kinds, so they are turned away here before one
  // kind's values are copied into another.
  if (gene.GeneType != values.GeneType || gene.GeneSubType != values.GeneSubType) return false;
  undoStack_.push(new SetGeneValuesCommand(*this, gene, values, text));
  return true;
}

bool GenomeDocument::CaptionTableRefuses(const Gene& gene) const {
  // A full table refuses new keys only; a key that already has an entry can still be changed.
  return captions_.Find(gene.GeneType, gene.GeneSubType, gene.ID) < 0 && captions_.Count() >= CaptionTable::Capacity;
}

bool GenomeDocument::SetCaption(const Gene& gene, const std::string& caption) {
  // The temporary change only asks whether there would be a difference; nullopt stands for the
  // notes, which a new caption leaves alone.
  if (CaptionTableRefuses(gene) ||
      CaptionChange(gene.GeneType, gene.GeneSubType, gene.ID, caption, std::nullopt).ChangesNothing(captions_)) {
    return false;
  }
  undoStack_.push(new RenameGeneCommand(*this, gene, caption));
  return true;
}

bool GenomeDocument::SetNotes(const Gene& gene, const std::string& notes) {
  if (CaptionTableRefuses(gene)) return false;
  if (!CaptionChange(gene.GeneType, gene.GeneSubType, gene.ID, std::nullopt, notes).ChangesNothing(captions_)) {
    undoStack_.push(new SetNotesCommand(*this, gene, notes));
  }
  return true;
}

Gene* GenomeDocument::InsertIntoSlot(int slot, std::unique_ptr<Gene> gene) {
  Gene* placed = genome_.InsertGene(slot, std::move(gene));
  if (placed == nullptr) return nullptr;
  // Sent after the genome has changed, so listeners find the gene in its slot.
  emit geneInserted(slot);
  Measure();
  return placed;
}

std::unique_ptr<Gene> GenomeDocument::TakeFromSlot(int slot) {
  std::unique_ptr<Gene> taken = genome_.TakeGene(slot);
  if (!taken) return taken;
  emit geneRemoved(slot);
  Measure();
  return taken;
}

void GenomeDocument::CopyValues(Gene& gene, const Gene& values) {
  gene.CopyValuesFrom(values);
  // No measurement follows: MeasuredLength keeps its value when only a gene's values change.
  emit geneChanged(&gene);
}

bool GenomeDocument::ApplyCaption(CaptionChange& change) {
  if (!change.Apply(captions_)) return false;
  emit captionChanged(change.type(), change.subtype(), change.id());
  return true;
}

void GenomeDocument::RevertCaption(CaptionChange& change) {
  change.Revert(captions_);
  emit captionChanged(change.type(), change.subtype(), change.id());
}

void GenomeDocument::Retire(std::unique_ptr<Gene> gene) {
  if (!gene) return;
  // Sent while the gene still exists, so its window can let go of it before it is destroyed.
  if (!destroying_) emit geneLeaving(gene.get());
  gene.reset();
}

Gene* GenomeDocument::MutableGene(const Gene& gene) {
  // Every gene handed out as const is owned here (in a slot, or held by a
  // command of the history), so the document may change it.
  return const_cast<Gene*>(&gene);
}

}  // namespace tessaly
