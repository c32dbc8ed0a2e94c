#include "genome/commands/RenameGeneCommand.h"

#include "app/Ansi.h"
#include "app/Formatting.h"
#include "genome/GenomeDocument.h"

namespace tessaly {

RenameGeneCommand::RenameGeneCommand(GenomeDocument& document, const Gene& gene, const std::string& caption)
    : document_(document), change_(gene.GeneType, gene.GeneSubType, gene.ID, caption, std::nullopt) {
  setText(FromAnsi("Rename Gene " + ZeroPadded(gene.Numeric_ID, 3)));
}

void RenameGeneCommand::redo() { applied_ = document_.ApplyCaption(change_); }

void RenameGeneCommand::undo() {
  if (applied_) document_.RevertCaption(change_);
}

}  // namespace tessaly
