/*
 * Takes a gene out of its slot on redo and keeps that same object for undo, which restores the
 * caption entry and then the slot.
 */
#include "genome/commands/RemoveGeneCommand.h"

#include "app/Ansi.h"
#include "app/Formatting.h"
#include "genome/GenomeDocument.h"

namespace tessaly {

RemoveGeneCommand::RemoveGeneCommand(GenomeDocument& document, int slot, QUndoCommand* parent)
    : QUndoCommand(parent), document_(document), slot_(slot) {
  setText(FromAnsi("Delete Gene " + ZeroPadded(slot, 3)));
}

RemoveGeneCommand::~RemoveGeneCommand() {
  if (held_) document_.Retire(std::move(held_));
}

void RemoveGeneCommand::redo() {
  held_ = document_.TakeFromSlot(slot_);
  if (!held_) return;
  const Genome& genome = document_.genome();
  // The deleted gene has already left the genome, so a match here is always another gene with the
  // same key.
  for (int i = 0; i < genome.GeneCount; ++i) {
    const Gene* other = genome.Slot(i);
    if (other->Key() == held_->Key()) {
      caption_.emplace(held_->GeneType, held_->GeneSubType, held_->ID, std::string(), std::string());
      document_.ApplyCaption(*caption_);
      return;
    }
  }
  // Without a match, undo must not revert a caption change left from an earlier redo.
  caption_.reset();
}

void RemoveGeneCommand::undo() {
  if (!held_) return;
  if (caption_) document_.RevertCaption(*caption_);
  document_.InsertIntoSlot(slot_, std::move(held_));
}

}  // namespace tessaly
