/*
 * Prepares a notes change under the gene's type, subtype and ID; here the nullopt stands in the
 * caption's place, which stays untouched.
 */
#include "genome/commands/SetNotesCommand.h"

#include "app/Ansi.h"
#include "app/Formatting.h"
#include "genome/Gene.h"

namespace tessaly {

SetNotesCommand::SetNotesCommand(GenomeDocument& document, const Gene& gene, const std::string& notes)
    : CaptionEditCommand(document, CaptionChange(gene.GeneType, gene.GeneSubType, gene.ID, std::nullopt, notes)) {
  setText(FromAnsi("Edit Notes of Gene " + ZeroPadded(gene.Numeric_ID, 3)));
}

}  // namespace tessaly
