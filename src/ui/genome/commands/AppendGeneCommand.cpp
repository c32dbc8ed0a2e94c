/*
 * Moves one gene between this command and a genome slot: redo gives it to the document, undo takes
 * it back, and held_ owns it in between.
 */
#include "genome/commands/AppendGeneCommand.h"

#include "app/Ansi.h"
#include "app/Formatting.h"
#include "genome/GenomeDocument.h"

namespace tessaly {

// gene_ is read from held_ because the argument has already been moved from; this relies on held_
// being declared first.
AppendGeneCommand::AppendGeneCommand(GenomeDocument& document, std::unique_ptr<Gene> gene,
                                     std::optional<CaptionChange> caption, int slot, QUndoCommand* parent)
    : QUndoCommand(parent), document_(document), held_(std::move(gene)), gene_(held_.get()), caption_(std::move(caption)) {
  slot_ = slot >= 0 ? slot : document_.genome().GeneCount;
  setText(FromAnsi("New Gene " + ZeroPadded(slot_, 3)));
}

AppendGeneCommand::~AppendGeneCommand() {
  // A gene still held when the history drops the command goes to the document instead of being
  // destroyed here.
  if (held_) document_.Retire(std::move(held_));
}

void AppendGeneCommand::redo() {
  if (!held_) return;
  Gene* placed = document_.InsertIntoSlot(slot_, std::move(held_));
  added_ = placed != nullptr;
  if (!added_) return;
  if (caption_) document_.ApplyCaption(*caption_);
}

void AppendGeneCommand::undo() {
  if (!added_) return;
  if (caption_) document_.RevertCaption(*caption_);
  held_ = document_.TakeFromSlot(slot_);
  // An undone gene has no window: editing it would change nothing the
  // user can see.
  emit document_.geneLeaving(held_.get());
}

}  // namespace tessaly
