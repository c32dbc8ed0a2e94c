/*
 * Prepares a caption change under the gene's type, subtype and ID; the nullopt leaves the notes as
 * they are.
 */
#include "genome/commands/RenameGeneCommand.h"

#include "app/Ansi.h"
#include "app/Formatting.h"
#include "genome/Gene.h"

namespace tessaly {

RenameGeneCommand::RenameGeneCommand(GenomeDocument& document, const Gene& gene, const std::string& caption)
    : CaptionEditCommand(document, CaptionChange(gene.GeneType, gene.GeneSubType, gene.ID, caption, std::nullopt)) {
  setText(FromAnsi("Rename Gene " + ZeroPadded(gene.Numeric_ID, 3)));
}

}  // namespace tessaly
