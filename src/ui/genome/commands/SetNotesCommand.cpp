#include "genome/commands/SetNotesCommand.h"

#include "app/Ansi.h"
#include "app/Formatting.h"
#include "genome/GenomeDocument.h"

namespace tessaly {

SetNotesCommand::SetNotesCommand(GenomeDocument& document, const Gene& gene, const std::string& notes)
    : document_(document), change_(gene.GeneType, gene.GeneSubType, gene.ID, std::nullopt, notes) {
  setText(FromAnsi("Edit Notes of Gene " + ZeroPadded(gene.Numeric_ID, 3)));
}

void SetNotesCommand::redo() { applied_ = document_.ApplyCaption(change_); }

void SetNotesCommand::undo() {
  if (applied_) document_.RevertCaption(change_);
}

}  // namespace tessaly
