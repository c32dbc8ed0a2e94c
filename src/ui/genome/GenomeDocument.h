#pragma once

#include <QObject>
#include <QUndoStack>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "captions/CaptionTable.h"
#include "genome/GeneTransfer.h"
#include "genome/Genome.h"

namespace tessaly {

class CaptionChange;
class GeneListModel;

// The open genome with its captions and notes, and the history of changes
// made to them. It is the only thing that changes them: every edit is an
// undoable command pushed onto its undo stack, and every change is announced
// by a signal that the views (gene list, window-count caption, space
// readout, "Genotype" page) follow.
//
// Whole-document operations (load, new genome, abandon) are not undoable:
// they start a new history.
class GenomeDocument : public QObject {
  Q_OBJECT

 public:
  explicit GenomeDocument(QObject* parent = nullptr);
  ~GenomeDocument() override;

  const Genome& genome() const { return genome_; }
  const CaptionTable& captions() const { return captions_; }
  QUndoStack& undoStack() { return undoStack_; }
  // The genes as the gene list shows them, following every change.
  GeneListModel& GeneList() const { return *geneList_; }
  // True while one step of the history changes several genes: views may
  // wait for editsFinished() instead of following each gene.
  bool InBatch() const { return batchDepth_ > 0; }
  // Calls `refresh`, for as long as `receiver` lives, after every change of
  // the genome or its captions: at once after a single change, once at the
  // end of a step that changed several genes.
  void FollowChanges(QObject* receiver, const std::function<void()>& refresh);

  // True when the genome or its captions differ from the last load, save or
  // new genome.
  bool IsModified() const { return !undoStack_.isClean(); }

  // The image length the space readout shows: that of the loaded file after
  // a load, that of the genes as they would be written after a save or a
  // change to the set of genes.
  int MeasuredLength() const { return measuredLength_; }

  // --- Whole-document operations ---
  using Filler = std::function<void(Genome&, CaptionTable&)>;
  // Empties the genome and the captions.
  void Abandon();
  // Empties the genome and the captions, then lets `fill` put in new ones
  // (a load or a new genome).
  void Replace(const Filler& fill);
  // Lets `change` change the genome and the captions as they are, outside
  // the history (for building a document in tests and tools).
  void Rebuild(const Filler& change);
  // The genome was written: the document counts as unmodified from here.
  void MarkSaved();
  // Measures the genome as it would be written now.
  void Remeasure() { Measure(); }

  // --- Edits, each one step of the history ---
  // Appends the gene in the next free slot, with its caption stored under
  // its key (no caption change when `caption` is empty). Returns the gene
  // in its slot, or nullptr when the genome is full.
  Gene* AppendGene(std::unique_ptr<Gene> gene, const std::string& caption);
  // Deletes the gene in the slot (later genes move down). When another gene
  // shares its key, the key's caption and notes are emptied. False when the
  // slot is empty.
  bool RemoveGene(int slot);
  // Deletes the genes in the slots as one step (as RemoveGene does each).
  // False, and no step, when a slot is empty or none is given.
  bool RemoveGenes(std::vector<int> indexes, const QString& text = {});
  // Puts the genes into the slots from `slot` on (later genes move up), each
  // with its caption and notes when it has them, as one step. The caller
  // has checked slots, IDs and caption room (GeneTransfer::PlanPaste).
  // False, and no step, when there is no gene or no room.
  bool InsertGenes(int slot, GeneTransfer::CopiedGenes genes, const QString& text);
  // Gives the gene the header and payload values of `values` (a gene of the
  // same kind). False, and no step, when nothing would change. The step is
  // named `text`, or "Edit Gene" and the gene's slot when it is empty.
  bool SetGeneValues(const Gene& gene, const Gene& values, const std::string& text = {});
  // The caption of the gene's key. False, and no step, when it is the same
  // or the caption table is full.
  bool SetCaption(const Gene& gene, const std::string& caption);
  // The notes of the gene's key (no step when they are the same). False only
  // when the caption table is full.
  bool SetNotes(const Gene& gene, const std::string& notes);
  // True when the key has no entry and the caption table has no room for one.
  bool CaptionTableRefuses(const Gene& gene) const;

  // Whether two genes of a kind write the same bytes and have the same rules
  // set: equal values as far as the genome and the brain summary can tell.
  static bool SameValues(const Gene& a, const Gene& b);

 signals:
  // The genome was replaced or emptied as a whole.
  void documentReset();
  void geneInserted(int slot);
  void geneRemoved(int slot);
  // The header or payload values of the gene changed. The gene may be one
  // that was deleted (its window still open).
  void geneChanged(const tessaly::Gene* gene);
  // The caption or notes stored under the key changed.
  void captionChanged(int type, int subtype, int id);
  // The gene leaves the program's reach (its creation was undone, or the
  // last step that kept it was forgotten): its window must go.
  void geneLeaving(const tessaly::Gene* gene);
  void modifiedChanged(bool modified);
  void measuredLengthChanged(int length);
  // A step that changed several genes is done (done, undone or redone).
  void editsFinished();

 private:
  friend class AppendGeneCommand;
  friend class RemoveGeneCommand;
  friend class SetGeneValuesCommand;
  friend class CaptionEditCommand;
  friend class GeneBatchCommand;

  // The commands' access.
  Gene* InsertIntoSlot(int slot, std::unique_ptr<Gene> gene);
  std::unique_ptr<Gene> TakeFromSlot(int slot);
  void CopyValues(Gene& gene, const Gene& values);
  bool ApplyCaption(CaptionChange& change);
  void RevertCaption(CaptionChange& change);
  // A gene a command no longer needs: its window goes, then the gene.
  void Retire(std::unique_ptr<Gene> gene);
  Gene* MutableGene(const Gene& gene);
  void Measure();
  void StartNewHistory();
  // A batch defers measuring until its end.
  void BeginBatch();
  void EndBatch();

  Genome genome_;
  CaptionTable captions_;
  QUndoStack undoStack_;
  int measuredLength_ = 0;
  bool destroying_ = false;
  GeneListModel* geneList_;
  int batchDepth_ = 0;
  bool measurePending_ = false;
};

}  // namespace tessaly
